// The pages as the reader sees them: written into the HTML view and saved as screenshots.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <string>

#include "platform/browser/webbrowser.h"
#include "reader/pages/chapterpage.h"
#include "reader/pages/welcomepage.h"
#include "reader/settings.h"
#include "scripture/modules/qurandllhelper.h"
#include "tests/reader/mainwindow_support.h"
#include "tests/reader/realmodules.h"
#include "tests/support/test_support.h"

namespace {

class PagesInViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Settings;
    DefaultSettings(Settings);
    view_.resize(640, 480);
    view_.show();
    view_.Navigate("about:blank");
    QElapsedTimer waited;
    waited.start();
    while (view_.Document() == nullptr && waited.elapsed() < 5000) QApplication::processEvents();
    ASSERT_NE(view_.Document(), nullptr);
  }
  void TearDown() override { Settings = saved_; }

  void Write(const std::string& page) {
    view_.Document()->close();
    view_.Document()->write(page);
    QApplication::processEvents();
  }

  TSettings saved_{};
  browser::TWebBrowser view_;
};

}  // namespace

TEST_F(PagesInViewTest, Chapter2ShowsOneLinkPerVerse) {
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2));
  const auto& links = view_.Document()->Links();
  ASSERT_EQ(links.Length(), 286);
  EXPECT_EQ(links.Item(0).OuterText(), "002.001");
  EXPECT_EQ(links.Item(254).OuterText(), "002.255");
  testsupport::SaveScreenshot(&view_, "chapterpage_002");
  links.Item(254).ScrollIntoView(true);
  testsupport::SaveScreenshot(&view_, "chapterpage_002_255");
}

TEST_F(PagesInViewTest, WelcomePageHasNoLinks) {
  Write(BuildWelcomePage());
  EXPECT_EQ(view_.Document()->Links().Length(), 0);
  EXPECT_NE(view_.toPlainText().indexOf("English Translation by Marvendi"), -1);
  testsupport::SaveScreenshot(&view_, "welcomepage");
}

namespace {

// The whole page as the view paints it, the view made as tall as the page.
QImage WholePage(browser::TWebBrowser& view) {
  view.document()->documentLayout()->documentSize();
  const QSize size = view.document()->documentLayout()->documentSize().toSize();
  view.resize(640, size.height() + 2 * view.frameWidth() + 10);
  QApplication::processEvents();
  QImage image(view.viewport()->size(), QImage::Format_RGB32);
  view.viewport()->render(&image);
  return image;
}

}  // namespace

TEST_F(PagesInViewTest, Chapter2InPartsIsThePageInOneTablePixelForPixel) {
  const std::string page = BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2);
  browser::TWebBrowser whole;
  whole.SetLayoutInParts(false);
  whole.resize(640, 480);
  whole.show();
  whole.Navigate("about:blank");
  ASSERT_TRUE(testsupport::WaitFor([&] { return whole.Document() != nullptr; }));
  whole.Document()->close();
  whole.Document()->write(page);
  Write(page);
  ASSERT_TRUE(view_.LayoutInParts());
  // The same page to the program: its links, their texts and the page's text.
  const auto& links = view_.Document()->Links();
  ASSERT_EQ(links.Length(), whole.Document()->Links().Length());
  for (int i = 0; i < links.Length(); ++i) ASSERT_EQ(links.Item(i).OuterText(), whole.Document()->Links().Item(i).OuterText());
  EXPECT_EQ(view_.toPlainText(), whole.toPlainText());
  // The view holds the page in parts; the other in one table.
  EXPECT_GT(view_.document()->rootFrame()->childFrames().size(), 50);
  EXPECT_EQ(whole.document()->rootFrame()->childFrames().size(), 1);
  // Going to a verse puts it where the one table puts it (once the views have settled: the one
  // table's view sets its scroll bar's final range only then).
  for (int verse : {100, 286, 7}) {
    links.Item(verse - 1).ScrollIntoView(true);
    whole.Document()->Links().Item(verse - 1).ScrollIntoView(true);
    testsupport::Pump(30);
    EXPECT_EQ(view_.verticalScrollBar()->value(), whole.verticalScrollBar()->value()) << verse;
  }
  // The scroll bar's range is the one table's once the page is laid out (an estimate till then).
  ASSERT_TRUE(testsupport::WaitFor([&] { return view_.PageLaidOut(); }));
  testsupport::Pump(30);
  EXPECT_EQ(view_.verticalScrollBar()->maximum(), whole.verticalScrollBar()->maximum());
  EXPECT_EQ(view_.verticalScrollBar()->value(), whole.verticalScrollBar()->value());
  // And the whole page is painted the same, pixel for pixel.
  const QImage parts = WholePage(view_);
  const QImage one = WholePage(whole);
  EXPECT_GT(one.height(), 40000);
  ASSERT_EQ(parts.size(), one.size());
  EXPECT_TRUE(parts == one);
}

TEST_F(PagesInViewTest, ALongPageIsShownBeforeItIsLaidOutAndFollowsInShortSteps) {
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2));
  // Shown at once from its top, not yet laid out whole.
  EXPECT_FALSE(view_.PageLaidOut());
  EXPECT_EQ(view_.verticalScrollBar()->value(), 0);
  // The rest follows while the view goes on answering: no turn of its message loop is long.
  QElapsedTimer clock, turn;
  clock.start();
  qint64 longest = 0;
  while (!view_.PageLaidOut() && clock.elapsed() < 10000) {
    turn.start();
    QApplication::processEvents();
    longest = std::max(longest, turn.elapsed());
  }
  EXPECT_TRUE(view_.PageLaidOut());
  EXPECT_LT(longest, 150) << "the longest turn, in milliseconds";
  EXPECT_EQ(view_.Document()->Links().Length(), 286);
}

TEST_F(PagesInViewTest, ANewPageDropsWhatWasLeftOfTheOneBefore) {
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 2));
  EXPECT_FALSE(view_.PageLaidOut());
  Write(BuildChapterPage(testsupport::ArabicModule(), testsupport::TranslationModule(), 114));
  EXPECT_TRUE(testsupport::WaitFor([&] { return view_.PageLaidOut(); }, 2000));
  EXPECT_EQ(view_.Document()->Links().Length(), 6);
  EXPECT_EQ(view_.toPlainText().indexOf("002.001"), -1);
}
