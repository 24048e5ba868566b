// The pages as the reader sees them: written into the HTML view and saved as screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <string>

#include "platform/browser/webbrowser.h"
#include "reader/pages/chapterpage.h"
#include "reader/pages/welcomepage.h"
#include "reader/settings.h"
#include "scripture/modules/qurandllhelper.h"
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
