// The about box: its caption, no close box, a quote drawn afresh at each opening, and the link
// to the maker's web site.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <set>
#include <string>

#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "library/controls/mavbutton.h"
#include "library/controls/urllabel.h"
#include "reader/pages/quotes.h"
#include "tests/reader/dialogsfixture.h"
#include "tests/reader/modalrunner.h"
#include "tests/support/test_support.h"
#include "tests/support/urlrecorder.h"

namespace {

// Each test starts with the dialogs already created, as SetUp calls StartWithDialogs after the
// base class has done its part.
class AboutDlgTest : public testsupport::DialogsFixture {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    StartWithDialogs();
  }
};

TEST_F(AboutDlgTest, EachOpeningShowsOneOfTheTwoQuotes) {
  // Both quotes are built from the module's data, so captions are compared with the same source
  // that the box draws from.
  const std::string quotes[] = {AboutQuote(*Main().Module2, 0), AboutQuote(*Main().Module2, 1)};
  // A quote: the verse in double quotes, an empty line, the citation and the title.
  EXPECT_EQ(quotes[0].front(), '"');
  EXPECT_NE(quotes[0].find("\"\r\n\r\nAl-Qur'an, 004.082 (An-Nisa [Women])\r\n...Authenticity"),
            std::string::npos);
  std::set<std::string> seen;
  for (int opening = 0; opening < 12; ++opening) {
    // The callback has to be registered before ShowModal, which does not return until the box
    // closes; clicking OK inside the callback is what closes it. The flag ran shows that it was
    // really called.
    auto ran = testsupport::WhenModal(frmAboutDlg, [&] {
      seen.insert(frmAboutDlg->lblQuote->Caption());
      if (opening == 0) testsupport::SaveScreenshot(frmAboutDlg, "aboutdlg");
      frmAboutDlg->btnOK->click();
    });
    EXPECT_EQ(frmAboutDlg->ShowModal(), gui::mrOk);
    EXPECT_TRUE(*ran);
  }
  for (const std::string& quote : seen)
    EXPECT_TRUE(quote == quotes[0] || quote == quotes[1]) << quote;
  // Without this check the loop above would pass on an empty set. That both quotes turn up is not
  // demanded, since a random draw may repeat itself.
  EXPECT_FALSE(seen.empty());
}

TEST_F(AboutDlgTest, CaptionNoCloseBoxAndTheLayout) {
  EXPECT_EQ(frmAboutDlg->Caption(), "Brevanor Version 1.6");
  EXPECT_FALSE(frmAboutDlg->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(frmAboutDlg->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(frmAboutDlg->Width(), 426);
  EXPECT_EQ(frmAboutDlg->Height(), 392);
  EXPECT_EQ(frmAboutDlg->Image2->Picture().size(), QSize(353, 81));
  EXPECT_EQ(frmAboutDlg->Label3->Caption(),
            "\"In the Name of Allah, Most Gracious, Most Merciful\"");
  EXPECT_EQ(frmAboutDlg->lblURLOrvalune->Caption(), SiteAddress());
  // Every text lies wholly inside the box.
  for (QWidget* w : frmAboutDlg->findChildren<QWidget*>())
    EXPECT_TRUE(frmAboutDlg->rect().contains(w->geometry())) << w->metaObject()->className();
}

TEST_F(AboutDlgTest, TheLinkOpensTheSiteAddress) {
  // Must exist before the click, so that the address goes to the recorder.
  testsupport::UrlRecorder recorder;
  // A click is a press and a release at the same point inside the label. The press lists the left
  // button as held down, the release lists none.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers at once, without the event queue, so the recorder can be read straight
  // after the release.
  QApplication::sendEvent(frmAboutDlg->lblURLOrvalune, &press);
  QApplication::sendEvent(frmAboutDlg->lblURLOrvalune, &release);
  ASSERT_EQ(recorder.urls.size(), 1u);
  EXPECT_EQ(recorder.urls[0].toString().toStdString(), "http://" + SiteAddress());
}

}  // namespace
