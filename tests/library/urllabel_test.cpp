/*
 * Sends hand-made Qt events straight to URL labels and checks two results: the addresses that
 * reach a UrlRecorder and the font and colour the label shows. Delivery is synchronous, so an
 * expectation can follow the event without running the event loop. A recorder has to exist before
 * the click or call it is to observe, and its list is read afterwards, through Opened where the
 * exact addresses matter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

#include "library/controls/urllabel.h"
#include "platform/gui/fonts.h"
#include "tests/support/test_support.h"
#include "tests/support/urlrecorder.h"

namespace {

// sendEvent does not take ownership, so the event can live on the stack here and in the helpers
// below.
void Enter(QWidget* w) {
  QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(w, &event);
}

void Leave(QWidget* w) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(w, &event);
}

// The press is at (2, 2) in the widget's own coordinates, so the label must cover that point; only
// the release can be moved.
void Click(QWidget* w, QPointF releaseAt = QPointF(2, 2)) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  // A release reports the left button as its cause but no buttons as still held, hence
  // Qt::NoButton.
  QMouseEvent release(QEvent::MouseButtonRelease, releaseAt, w->mapToGlobal(releaseAt),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

std::vector<std::string> Opened(const testsupport::UrlRecorder& recorder) {
  std::vector<std::string> urls;
  for (const auto& url : recorder.urls) urls.push_back(url.toString().toStdString());
  return urls;
}

}  // namespace

TEST(URLLabel, PrefixesByType) {
  EXPECT_EQ(URLTypePrefix(utHTTP), "http://");
  EXPECT_EQ(URLTypePrefix(utFTP), "ftp://");
  EXPECT_EQ(URLTypePrefix(utFILE), "file:///");
  EXPECT_EQ(URLTypePrefix(utUNC), "\\\\");
  EXPECT_EQ(URLTypePrefix(utNONE), "");
  // A value outside the named types falls back to the empty prefix, as utNONE does.
  EXPECT_EQ(URLTypePrefix(static_cast<TURLType>(9)), "");
}

TEST(URLLabel, SiteAddressComesFromTheEnvironmentOrTheBuild) {
  // The final 1 replaces a value that is already set. The label has to be created while the
  // variable is set, since its address and caption are checked against it.
  setenv("BREVANOR_SITE_ADDRESS", "mirror.example/reader", 1);
  EXPECT_EQ(SiteAddress(), "mirror.example/reader");
  TMavURLLabel label(nullptr);
  EXPECT_EQ(label.URL(), "mirror.example/reader");
  EXPECT_EQ(label.Caption(), "mirror.example/reader");
  unsetenv("BREVANOR_SITE_ADDRESS");
  // The same function now gives the built-in address, so the environment is read on each call and
  // not remembered from the first.
  EXPECT_EQ(SiteAddress(), BREVANOR_DEFAULT_SITE_ADDRESS);
}

TEST(URLLabel, NewLabelOpensTheSiteAndWritingURLKeepsTheCaption) {
  QWidget form;
  auto* label = new TMavURLLabel(&form);
  EXPECT_EQ(label->URLType(), utHTTP);
  EXPECT_EQ(label->URLPrefix(), "http://");
  EXPECT_EQ(label->Caption(), SiteAddress());
  label->SetURL("other.example");
  EXPECT_EQ(label->Caption(), SiteAddress());
  EXPECT_EQ(label->URL(), "other.example");
}

TEST(URLLabel, ClickOpensPrefixAndAddressThroughTheShell) {
  struct Case {
    TURLType type;
    const char* url;
    const char* opened;  // nullptr: nothing opened
  } cases[] = {
      {utHTTP, "www.brevanor.example", "http://www.brevanor.example"},
      {utFTP, "files.example/a.zip", "ftp://files.example/a.zip"},
      {utFILE, "c:/docs/a.htm", "file:///c:/docs/a.htm"},
      {utUNC, "server\\share", "smb://server/share"},
      {utNONE, "www.brevanor.example", nullptr},
  };
  QWidget form;
  auto* label = new TMavURLLabel(&form);
  // Large enough to hold the press at (2, 2), small enough that (500, 500) lies outside.
  label->resize(120, 16);
  for (const auto& c : cases) {
    // A fresh recorder for each case keeps the address of one case out of the next.
    testsupport::UrlRecorder recorder;
    label->SetURLType(c.type);
    label->SetURL(c.url);
    Click(label);
    if (c.opened == nullptr)
      EXPECT_TRUE(recorder.urls.empty()) << c.url;
    else
      EXPECT_EQ(Opened(recorder), std::vector<std::string>{c.opened}) << c.url;
  }

  // A press that ends outside the label is no click.
  testsupport::UrlRecorder recorder;
  // The loop ended on utNONE, which opens nothing wherever the button is released. With utHTTP
  // back, only the release point can explain an empty list.
  label->SetURLType(utHTTP);
  Click(label, QPointF(500, 500));
  EXPECT_TRUE(recorder.urls.empty());
}

TEST(URLLabel, ShellOpenURLUsesOnlyItsArguments) {
  TMavURLLabel label(nullptr);
  // With its own type the label would open nothing, so the address recorded below can only come
  // from the arguments.
  label.SetURLType(utNONE);
  label.SetURL("ignored.example");
  testsupport::UrlRecorder recorder;
  label.ShellOpenURL(utHTTP, "www.brevanor.example/news");
  label.ShellOpenURL(utNONE, "www.brevanor.example");
  EXPECT_EQ(Opened(recorder), std::vector<std::string>{"http://www.brevanor.example/news"});
}

TEST(URLLabel, MouseOverShowsTheHighlightFontAndLeavingRestoresTheOwnFont) {
  QWidget form;
  form.setStyleSheet("background: black");
  form.resize(400, 24);
  auto* plain = new TMavURLLabel(&form);  // no highlight font of its own
  auto* styled = new TMavURLLabel(&form);
  styled->move(200, 0);
  const TLabelFont own{gui::FontOfHeight("Verdana", 13, gui::fsBold), gui::clSilver};
  const TLabelFont highlight{gui::FontOfHeight("Verdana", 13, gui::fsBold | gui::fsUnderline),
                             gui::clWhite};
  // Taken before SetLabelFont, because the default highlight is built from this first font and not
  // from the one set later.
  const TLabelFont created = plain->LabelFont();
  plain->SetLabelFont(own);
  styled->SetLabelFont(own);
  styled->SetHighlightFont(highlight);

  Enter(styled);
  EXPECT_EQ(styled->LabelFont().Font, highlight.Font);
  EXPECT_EQ(styled->LabelFont().Color, gui::clWhite);
  // Without a highlight font of its own the label shows the font it was created with,
  // underlined and blue, not its own font underlined.
  Enter(plain);
  QFont expected = created.Font;
  expected.setUnderline(true);
  EXPECT_EQ(plain->LabelFont().Font, expected);
  // The own font is bold, so a highlight derived from it would be bold too.
  EXPECT_FALSE(plain->LabelFont().Font.bold());
  EXPECT_EQ(plain->LabelFont().Color, gui::clBlue);
  testsupport::SaveScreenshot(&form, "urllabel_hovered");

  Leave(styled);
  Leave(plain);
  for (auto* label : {plain, styled}) {
    EXPECT_EQ(label->LabelFont().Font, own.Font);
    EXPECT_EQ(label->LabelFont().Color, gui::clSilver);
  }
  testsupport::SaveScreenshot(&form, "urllabel_normal");
}
