/*
 * Loads pages into a shown TMavWebBrowser and checks its text, its kept page, its Writing flag and
 * its scroll position. A page loaded before any document exists is kept in PendingHTML while a
 * blank page is navigated to, and it is written only once the event loop has run. The tests
 * therefore call RunEventLoop between loading and looking at the text. With a document in place, a
 * load takes effect at once. The recording handler from SetUp shows which loads navigated and
 * whether Writing was set then.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <string>
#include <vector>

#include "library/browser/mavwebbrowser.h"
#include "platform/com/comerrors.h"

namespace {

// A wrapper with a host's before-navigate handler that records each call and what the
// wrapper's state was then.
class MavWebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser_ = std::make_unique<TMavWebBrowser>();
    browser_->resize(400, 300);
    browser_->show();
    browser_->OnBeforeNavigate2 = [this](QObject*, const std::string& url, bool&) {
      navigations_.push_back(url);
      writingAtNavigation_.push_back(browser_->Writing);
    };
  }

  // Several passes, because events handled in one pass can queue more work for the next.
  static void RunEventLoop() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  QString PageText() const { return browser_->document()->toPlainText(); }
  // The top of the text in the view's viewport.
  int TopOf(const QString& text, const QTextCursor& after = QTextCursor()) const {
    const QTextCursor found = browser_->document()->find(text, after);
    EXPECT_FALSE(found.isNull());
    QTextCursor start(browser_->document());
    // One past the start puts the cursor inside the match. The resulting top is relative to the
    // viewport, so 0 means the text's line is at the upper edge.
    start.setPosition(found.selectionStart() + 1);
    return browser_->cursorRect(start).top();
  }

  std::unique_ptr<TMavWebBrowser> browser_;
  std::vector<std::string> navigations_;
  std::vector<bool> writingAtNavigation_;
};

}  // namespace

TEST_F(MavWebBrowserTest, LoadHTML_WithoutDocument_KeepsPageAndNavigatesBlank) {
  EXPECT_FALSE(browser_->Writing);
  browser_->LoadHTML("<P>first</P>");
  EXPECT_EQ(navigations_, std::vector<std::string>{"about:blank"});
  // Writing is already true when the host's handler runs, and false again once LoadHTML has
  // returned.
  EXPECT_EQ(writingAtNavigation_, std::vector<bool>{true});
  EXPECT_FALSE(browser_->Writing);
  EXPECT_EQ(browser_->PendingHTML, "<P>first</P>");
  EXPECT_EQ(browser_->Document(), nullptr);

  // A second page before the blank one has loaded takes the place of the first.
  browser_->LoadHTML("<P>second</P>");
  EXPECT_EQ(navigations_.size(), 2u);
  EXPECT_EQ(browser_->PendingHTML, "<P>second</P>");

  // The wrapper's own navigate-complete step writes the kept page into the blank document.
  RunEventLoop();
  EXPECT_EQ(PageText(), "second");
  EXPECT_EQ(browser_->PendingHTML, "");
}

TEST_F(MavWebBrowserTest, LoadHTML_WithDocument_ReplacesThePageWithoutNavigating) {
  browser_->LoadHTML("<P>first</P>");
  RunEventLoop();
  // Forgets the blank navigation of the first load, so that any entry found below comes from the
  // second.
  navigations_.clear();
  browser_->LoadHTML("<P>replaced <A HREF=\"x\">page</A></P>");
  EXPECT_TRUE(navigations_.empty());
  EXPECT_EQ(PageText(), "replaced page");
  EXPECT_EQ(browser_->OleDocument().Links().Length(), 1);
  EXPECT_FALSE(browser_->Writing);
}

TEST_F(MavWebBrowserTest, LoadHTML_WithAHostsNavigateCompleteHandler_KeepsThePageUnwritten) {
  int completions = 0;
  // A host's handler takes the place of the wrapper's own completion step, so the blank document
  // arrives but the kept page stays in PendingHTML.
  browser_->OnNavigateComplete2 = [&](QObject*, const std::string&) { ++completions; };
  browser_->LoadHTML("<P>welcome</P>");
  RunEventLoop();
  EXPECT_EQ(completions, 1);
  ASSERT_NE(browser_->Document(), nullptr);
  EXPECT_EQ(PageText(), "");
  EXPECT_EQ(browser_->PendingHTML, "<P>welcome</P>");
  // The next page finds the document, drops the kept one and is written at once.
  browser_->LoadHTML("<P>chapter</P>");
  EXPECT_EQ(browser_->PendingHTML, "");
  EXPECT_EQ(PageText(), "chapter");
}

TEST_F(MavWebBrowserTest, ScrollToText_OfATextSeveralLinksHold_LeavesTheLastAtTheTop) {
  std::string page;
  for (int v = 1; v <= 60; ++v) {
    char ref[8];
    // Seven characters and the terminator fill the buffer exactly, as in "002.030".
    std::snprintf(ref, sizeof ref, "002.%03d", v);
    page += "<P><A HREF=\"" + std::string(ref) + "\">" + ref + "</A> verse text</P>";
  }
  page += "<P><A HREF=\"x\">002.030 again</A> at the end</P>";
  // Text below the last link gives the view enough range to bring that link to the top.
  for (int i = 0; i < 20; ++i) page += "<P>filler</P>";
  browser_->LoadHTML(page);
  RunEventLoop();

  browser_->ScrollToText("002.030");
  EXPECT_EQ(TopOf("002.030 again"), 0);

  browser_->ScrollToText("002.012");
  EXPECT_EQ(TopOf("002.012"), 0);
  const int scrolled = browser_->verticalScrollBar()->value();
  for (const char* text : {"003.001", "", "verse text"}) {  // link texts only, and never ''
    browser_->ScrollToText(text);
    EXPECT_EQ(browser_->verticalScrollBar()->value(), scrolled) << text;
  }

  browser_->ScrollToLink(0);
  EXPECT_EQ(TopOf("002.001"), 0);
  // The page holds 60 numbered links and the extra one, so valid indexes run from 0 to 60.
  EXPECT_THROW(browser_->ScrollToLink(61), com::EOleError);
}

TEST_F(MavWebBrowserTest, Scrolling_WithoutDocument_RaisesToTheCaller) {
  EXPECT_THROW(browser_->ScrollToText("002.001"), com::EOleError);
  EXPECT_THROW(browser_->ScrollToLink(0), com::EOleError);
  browser_->LoadHTML("<P>no links</P>");
  RunEventLoop();
  EXPECT_NO_THROW(browser_->ScrollToText("002.001"));
}

TEST_F(MavWebBrowserTest, LoadHTML_ThatFails_DoesNotStayWriting) {
  // The exception leaves through LoadHTML while Writing is set, so the flag has to be cleared on
  // the error path too.
  browser_->OnBeforeNavigate2 = [](QObject*, const std::string&, bool&) { throw com::EOleError("host failed"); };
  EXPECT_THROW(browser_->LoadHTML("<P>page</P>"), com::EOleError);
  EXPECT_FALSE(browser_->Writing);
}
