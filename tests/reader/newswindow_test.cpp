/*
 * Drives the news window against a local HTTP server and checks its layout, requests, tree, timer,
 * error path and the addresses its entries open. The fixture registers one reply for the news and
 * one for the sites, then creates the forms. Tests start updates with the button or a shortened
 * timer and compare the server's request log, the collected errors and the tree's lines with what
 * they expect. A full update costs two requests, news before sites, and the request counts rest on
 * that. The button's update is finished when click() returns, so its results are checked without
 * waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "platform/gui/application.h"
#include "platform/rtl/exceptions.h"
#include "library/controls/scheme.h"
#include "library/controls/schemestore.h"
#include "reader/news/newswindow.h"
#include "resources/images.h"
#include "tests/support/test_http_server.h"
#include "tests/support/test_support.h"
#include "tests/support/urlrecorder.h"

using testsupport::TestHttpServer;

namespace {

const std::string Marker = "<[Orvalune Direct - Data Service]>";
const std::string NewsTarget = "/cgi-bin/ZarvikNewsBlock.cgi?N=3";
const std::string SitesTarget = "/cgi-bin/ZarvikDirect.cgi";
// After the marker comes the address opened by the "Project News" heading, then one record a line:
// identifier, address and caption, parted by <|>. Clicking the second entry must open the address
// of record 15.
const std::string NewsReply =
    Marker +
    "\r\nhttp://news.example/news.htm\r\n"
    "16<|>http://news.example/16.htm<|>Version 1.6 with the news window\r\n"
    "15<|>http://news.example/15.htm<|>Two translations side by side\r\n"
    "14<|>http://news.example/14.htm<|>Mirror site opened\r\n";
const std::string SitesReply =
    Marker +
    "\r\nhttp://news.example/sites.htm\r\n"
    "lib<|>Library Sites\r\nedu<|>Study Resources\r\naudio<|>Recitations\r\n";

using Lines = std::vector<std::string>;

// The program's application with a main window and the news window, the data service on
// 127.0.0.1.
class NewsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PointAt(server.Port());
    server.Reply(NewsTarget, 200, "OK", NewsReply);
    server.Reply(SitesTarget, 200, "OK", SitesReply);
    // Exceptions that reach the application end up here as message text, so a test can compare
    // them or check that there were none.
    app.OnException = [this](QObject*, const rtl::Exception& e) { errors.push_back(e.Message()); };
    app.CreateForm(mainForm);
    app.CreateForm(frmNews);
  }
  // The environment variable and frmNews both outlive the fixture, so they are reset before the
  // next test can see a stale port or window.
  void TearDown() override {
    unsetenv("BREVANOR_DATA_SERVICE_HOST");
    frmNews = nullptr;
  }
  // Overwrites any earlier value. Tests call it again after the window exists and rely on the next
  // update using the new address.
  static void PointAt(uint16_t port) {
    setenv("BREVANOR_DATA_SERVICE_HOST", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
  }

  // Flattens the tree in item order and marks a child by two leading spaces. Deeper levels would
  // look the same as the first.
  std::vector<std::string> TreeLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < frmNews->trvNews->Count(); ++i) {
      const TTreeNode* node = frmNews->trvNews->Items(i);
      lines.push_back(std::string(node->Parent() ? "  " : "") + node->Text());
    }
    return lines;
  }
  // Sends a press and a release to the viewport, since item rectangles are in its coordinates. The
  // node must not lie under a collapsed parent, as it then has no valid rectangle.
  void Click(TTreeNode* node) {
    TMavTreeView* tree = frmNews->trvNews;
    const QPoint at = tree->visualItemRect(node).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Qt's buttons() gives the state after the event, so the left button is held at the press
      // and no longer at the release.
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton, held,
                        Qt::NoModifier);
      QApplication::sendEvent(tree->viewport(), &event);
    }
  }

  // Declared before the application, so it is destroyed after it and still exists while the
  // application goes down.
  TestHttpServer server;
  gui::TApplication app;
  gui::TForm* mainForm = nullptr;
  std::vector<std::string> errors;
};

const Lines FilledTree = {"Project News",
                          "  Version 1.6 with the news window",
                          "  Two translations side by side",
                          "  Mirror site opened",
                          "Internet Sites",
                          "  Library Sites",
                          "  Study Resources",
                          "  Recitations"};

TEST_F(NewsWindowTest, CreationBuildsTheStoredLayoutAndStartsTheTimer) {
  TfrmNews* f = frmNews;
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->Caption(), "Orvalune Direct");
  EXPECT_EQ(f->Width(), 440);
  EXPECT_EQ(f->Height(), 280);
  EXPECT_EQ(f->minimumSize(), f->size());
  ASSERT_NE(NewsManager, nullptr);

  const int w = f->ClientWidth();
  EXPECT_EQ(f->pnlTop->geometry(), QRect(0, 0, w, 4));
  EXPECT_EQ(f->spnlName->geometry(), QRect(0, 4, w, 16));
  EXPECT_EQ(f->lblWinName->Caption(), "Orvalune Direct - Latest Project and Software Updates News");
  EXPECT_EQ(f->lblWinName->pos(), QPoint(8, 0));
  EXPECT_EQ(f->Panel2->geometry(), QRect(0, 20, w, 40));
  EXPECT_EQ(f->btnUpdate->geometry(), QRect(8, 8, 61, 25));
  EXPECT_EQ(f->btnUpdate->Caption(), "Update");
  EXPECT_EQ(f->chkStartUp->geometry(), QRect(76, 15, 325, 17));
  EXPECT_EQ(f->chkStartUp->Caption(), "In Future, Show News at startup, if connection found");
  EXPECT_TRUE(f->chkStartUp->Checked());
  // The box starts ticked although the property is false. Showing the window copies the property
  // into the box.
  EXPECT_FALSE(f->ShowAtStartUp);
  EXPECT_EQ(f->StatusBar->geometry(), QRect(0, f->ClientHeight() - 19, w, 19));
  EXPECT_EQ(f->StatusBar->PanelCount(), 0);
  // The tree takes what the fixed bands leave: 4 + 16 + 40 = 60 pixels above it and the 19 of the
  // status bar below.
  EXPECT_EQ(f->trvNews->geometry(), QRect(0, 60, w, f->ClientHeight() - 60 - 19));
  EXPECT_EQ(f->trvNews->Color(), 0xE5E5E5);
  EXPECT_EQ(f->trvNews->HotTrackColor(), gui::clGreen);
  EXPECT_EQ(f->trvNews->indentation(), 19);
  EXPECT_EQ(f->imlNews->Count(), 4);
  EXPECT_EQ(f->trvNews->Images().size(), 4u);
  EXPECT_TRUE(f->tmrNewsUpdate->Enabled());
  // Five minutes in milliseconds, so tests that want the timer to fire shorten the interval.
  EXPECT_EQ(f->tmrNewsUpdate->Interval(), 300000);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(f->trvNews->Count(), 0);

  // A larger window gives the room to the tree.
  f->Show();
  // Shown, the window is framed: its client area is its outer size less that frame.
  const int framedWidth = f->ClientWidth();
  f->resize(framedWidth + 100, f->ClientHeight() + 50);
  EXPECT_EQ(f->trvNews->geometry(), QRect(0, 60, framedWidth + 100, f->ClientHeight() - 60 - 19));
  EXPECT_EQ(f->chkStartUp->geometry(), QRect(76, 15, 325, 17));

  // Freeing the window must also clear the global manager, or later code would reach through a
  // dangling pointer.
  f->Free();
  EXPECT_EQ(NewsManager, nullptr);
}

TEST_F(NewsWindowTest, UpdateFillsTheTreeFromTheService) {
  auto* scheme = new TepScheme(mainForm);
  auto* store = new TepSchemeStore(mainForm);
  store->SetWallPaper(QImage(ImagePath("imgSchmGreen")));
  scheme->SetSchemeStore(store);
  frmNews->SetTitleScheme(scheme);
  EXPECT_EQ(frmNews->spnlName->Scheme(), scheme);
  frmNews->SetHotTrackColor(0x00C0FF);
  EXPECT_EQ(frmNews->trvNews->HotTrackColor(), 0x00C0FF);

  frmNews->ShowAtStartUp = true;
  frmNews->Show();
  frmNews->btnUpdate->click();
  ASSERT_EQ(server.Requests().size(), 2u);
  // rfind with position 0 can match only at the start, so this is a prefix test. The space after
  // the target rules out a longer target that begins the same way.
  EXPECT_EQ(server.Requests()[0].rfind("GET " + NewsTarget + " ", 0), 0u);
  EXPECT_EQ(server.Requests()[1].rfind("GET " + SitesTarget + " ", 0), 0u);
  EXPECT_EQ(TreeLines(), FilledTree);
  EXPECT_TRUE(errors.empty());
  QApplication::processEvents();
  testsupport::SaveScreenshot(frmNews, "news_window");
}

TEST_F(NewsWindowTest, ShowIfOnlineShowsAndUpdatesOnlyWhenTheServiceAnswers) {
  PointAt(TestHttpServer::ClosedPort());
  frmNews->ShowIfOnline();
  EXPECT_FALSE(frmNews->isVisible());
  EXPECT_EQ(frmNews->trvNews->Count(), 0);
  EXPECT_TRUE(errors.empty());

  PointAt(server.Port());
  // Puts the box in the opposite state first, so that the tick found later can only come from
  // ShowAtStartUp.
  frmNews->chkStartUp->SetChecked(false);
  frmNews->ShowAtStartUp = true;
  frmNews->ShowIfOnline();
  EXPECT_TRUE(frmNews->isVisible());
  EXPECT_TRUE(frmNews->chkStartUp->Checked());
  ASSERT_EQ(server.Requests().size(), 3u);  // the probe, then the update
  EXPECT_EQ(server.Requests()[0].rfind("GET " + SitesTarget + " ", 0), 0u);
  EXPECT_EQ(TreeLines(), FilledTree);
}

TEST_F(NewsWindowTest, TheTimerUpdatesTheHiddenWindowUntilItIsClosed) {
  std::vector<bool> reported;
  frmNews->OnStartUpChange = [&](TfrmNews* sender, bool value) {
    EXPECT_EQ(sender, frmNews);
    reported.push_back(value);
  };
  frmNews->tmrNewsUpdate->SetInterval(50);
  ASSERT_TRUE(testsupport::WaitFor([&] { return server.Requests().size() >= 2; }));
  EXPECT_FALSE(frmNews->isVisible());
  EXPECT_EQ(TreeLines(), FilledTree);

  frmNews->Show();
  frmNews->Close();
  EXPECT_FALSE(frmNews->isVisible());
  EXPECT_FALSE(frmNews->tmrNewsUpdate->Enabled());
  // Only the last entry is checked, because showing the window unticks the box and may already
  // have reported that.
  ASSERT_FALSE(reported.empty());
  EXPECT_FALSE(reported.back());  // closing reports the choice
  // Taken after closing, since the 50 ms timer may have run any number of updates by then.
  const size_t requests = server.Requests().size();
  frmNews->Show();  // from the menu: no update, and the timer stays off
  // 300 ms is six of the timer's intervals, so a timer still running would show up as extra
  // requests.
  testsupport::Pump(300);
  EXPECT_EQ(server.Requests().size(), requests);
  EXPECT_FALSE(frmNews->tmrNewsUpdate->Enabled());

  frmNews->btnUpdate->click();
  EXPECT_TRUE(frmNews->tmrNewsUpdate->Enabled());
  EXPECT_EQ(server.Requests().size(), requests + 2);
  ASSERT_TRUE(testsupport::WaitFor([&] { return server.Requests().size() >= requests + 4; }));
}

TEST_F(NewsWindowTest, TheStartUpChoiceIsShownAndReported) {
  std::vector<bool> reported;
  frmNews->OnStartUpChange = [&](TfrmNews*, bool value) { reported.push_back(value); };
  frmNews->ShowAtStartUp = true;
  frmNews->Show();
  EXPECT_TRUE(frmNews->chkStartUp->Checked());
  EXPECT_TRUE(reported.empty());  // the tick did not change

  frmNews->chkStartUp->click();  // unticked by the user: reported at once
  EXPECT_FALSE(frmNews->ShowAtStartUp);
  EXPECT_EQ(reported, (std::vector<bool>{false}));
  frmNews->Close();  // and again on closing
  EXPECT_EQ(reported, (std::vector<bool>{false, false}));

  frmNews->ShowAtStartUp = true;  // the main window applies its settings
  frmNews->Show();
  EXPECT_TRUE(frmNews->chkStartUp->Checked());
}

TEST_F(NewsWindowTest, AShortReplyReachesTheErrorHandlerAndLeavesTheUpdate) {
  frmNews->btnUpdate->click();
  ASSERT_EQ(TreeLines(), FilledTree);

  // The second record has only two fields, so reading the third, index 2, raises the error. The
  // record before it has already been stored, which is why one item remains.
  server.Reply(
      NewsTarget, 200, "OK",
      Marker + "\r\nhttp://news.example/news.htm\r\n9<|>http://x.example/9<|>Nine\r\n9<|>cut");
  // Closing stops the timer, so finding it enabled below shows that the button starts it even when
  // the update fails.
  frmNews->Close();
  frmNews->btnUpdate->click();
  EXPECT_EQ(errors, Lines{"List index out of bounds (2)"});
  ASSERT_EQ(NewsManager->NewsItems().size(), 1u);
  EXPECT_EQ(NewsManager->NewsItems()[0].Caption, "Nine");
  // Two requests from the first, complete update and one from the news request that failed.
  EXPECT_EQ(server.Requests().size(), 3u);  // no sites request after the failure
  EXPECT_EQ(TreeLines(), FilledTree);       // the tree keeps its entries
  EXPECT_TRUE(frmNews->tmrNewsUpdate->Enabled());

  // The timer's update of the hidden window fails the same way and the timer runs on; the
  // next update is not refused.
  frmNews->tmrNewsUpdate->SetInterval(50);
  // One error is there already. Waiting for three means the timer fired again after its own first
  // failure.
  ASSERT_TRUE(testsupport::WaitFor([&] { return errors.size() >= 3; }));
  EXPECT_EQ(errors[2], "List index out of bounds (2)");
  // Back to the long interval, so that no timer update adds to the count of exactly two requests
  // below.
  frmNews->tmrNewsUpdate->SetInterval(300000);
  const size_t before = server.Requests().size();
  server.Reply(NewsTarget, 200, "OK", NewsReply);
  frmNews->btnUpdate->click();
  EXPECT_EQ(server.Requests().size(), before + 2);
  EXPECT_EQ(NewsManager->NewsItems().size(), 3u);
}

TEST_F(NewsWindowTest, AnUpdateAskedForDuringAnUpdateChangesNothing) {
  const std::string reply = testsupport::HttpReplyText(200, "OK", NewsReply);
  const size_t half = reply.size() - 40;
  // Holds back the last 40 bytes of the reply, so the first update is still waiting when the
  // second one is asked for.
  server.Trickle(NewsTarget, {reply.substr(0, half), reply.substr(half)}, 400);
  bool asked = false;
  // This can run only because the waiting update keeps the event loop turning. It tries both ways
  // in, the button and the timer's handler.
  QTimer::singleShot(100, [&] {
    frmNews->btnUpdate->click();
    frmNews->tmrNewsUpdate->OnTimer(frmNews->tmrNewsUpdate);
    asked = true;
  });
  frmNews->btnUpdate->click();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(NewsManager->NewsItems().size(), 3u);
  EXPECT_EQ(NewsManager->SiteItems().size(), 3u);
  EXPECT_EQ(TreeLines(), FilledTree);
}

TEST_F(NewsWindowTest, AClickOpensTheSelectedEntrysAddress) {
  testsupport::UrlRecorder recorder;
  frmNews->Show();
  frmNews->btnUpdate->click();
  TMavTreeView* tree = frmNews->trvNews;
  struct Case {
    TTreeNode* node;
    const char* opened;
  } cases[] = {
      {tree->TopItem(0)->Item(1), "http://news.example/15.htm"},
      {tree->TopItem(0), "http://news.example/news.htm"},
      {tree->TopItem(1)->Item(2), "http://news.example/sites.htm#audio"},
      {tree->TopItem(1), "http://news.example/sites.htm"},
  };
  // The node pointers stay usable because no update runs inside this loop. Later clicks fetch
  // their nodes from the tree again.
  for (const auto& c : cases) {
    recorder.urls.clear();
    Click(c.node);
    ASSERT_EQ(recorder.urls.size(), 1u) << c.node->Text();
    EXPECT_EQ(recorder.urls[0].toString().toStdString(), c.opened);
  }

  // The failure entry and an item whose identifier is no number carry 0: nothing opens.
  server.Reply(NewsTarget, 200, "OK",
               Marker + "\r\nhttp://news.example/news.htm\r\nabc<|>http://x.example/<|>Odd\r\n");
  frmNews->btnUpdate->click();
  recorder.urls.clear();
  Click(tree->TopItem(0)->Item(0));
  PointAt(TestHttpServer::ClosedPort());
  frmNews->btnUpdate->click();
  // With no connection the tree is replaced by this single entry, whereas a malformed reply leaves
  // the old entries in place.
  ASSERT_EQ(TreeLines(), Lines{"Internet connection unavailable"});
  Click(tree->TopItem(0));
  EXPECT_TRUE(recorder.urls.empty());
}

TEST_F(NewsWindowTest, StatusBarPanelTextIsDrawnAfterThePanelsBeforeIt) {
  gui::TStatusBar bar(nullptr);
  bar.resize(300, 19);
  bar.SetColor(gui::clBlack);
  bar.AddPanel(40);
  const int panel = bar.AddPanel(100);
  bar.SetPanelText(panel, "WWW");
  QImage image(300, 19, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    // The painter lives in its own block so that it has finished with the image before the pixels
    // are read.
    QPainter canvas(&image);
    // The rectangle passed is empty, so the text's position has to come from the widths of the
    // panels before it.
    frmNews->StatusBarDrawPanel(&bar, panel, canvas, QRect());
  }
  int firstWhite = -1;
  // Scans column by column for the leftmost pure white pixel. If nothing was drawn the result
  // stays -1 and the first check fails.
  for (int x = 0; x < image.width() && firstWhite < 0; ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) == qRgb(255, 255, 255)) {
        firstWhite = x;
        break;
      }
  // The text must begin after the 40 pixel panel: 4 + 40 + 2 = 46, so columns 46 to 49 are
  // accepted.
  EXPECT_GE(firstWhite, 4 + 40 + 2);
  EXPECT_LT(firstWhite, 4 + 40 + 2 + 4);
}

}  // namespace
