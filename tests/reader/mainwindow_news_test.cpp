// The main window and the news window: the settings it hands over, the start-up choice it
// stores, the menu command and the probe at the start-up timer.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdlib>

#include "library/controls/mavtreeview.h"
#include "library/controls/schemepanel.h"
#include "platform/winapi/endsession.h"
#include "reader/colorschemes.h"
#include "reader/mainwindow.h"
#include "reader/news/dataservice.h"
#include "reader/news/newswindow.h"
#include "reader/settings.h"
#include "tests/reader/mainwindow_support.h"
#include "tests/support/test_http_server.h"

namespace {

using testsupport::WaitFor;

// The data service on a local server for as long as it lives.
class LocalDataService {
 public:
  LocalDataService() {
    const std::string sites = std::string(DataServiceMarker) + "\r\nhttp://www.brevanor.example/sites.html\r\n" +
                              "downloads<|>Downloads\r\n";
    const std::string news = std::string(DataServiceMarker) + "\r\nhttp://www.brevanor.example/news.html\r\n" +
                             "7<|>http://www.brevanor.example/n7.html<|>Version 1.6 is out\r\n";
    server_.Reply("/cgi-bin/ZarvikDirect.cgi", 200, "OK", sites);
    server_.Reply(NewsTarget, 200, "OK", news);
    setenv("BREVANOR_DATA_SERVICE_HOST", ("127.0.0.1:" + std::to_string(server_.Port())).c_str(), 1);
  }
  ~LocalDataService() { unsetenv("BREVANOR_DATA_SERVICE_HOST"); }
  const std::vector<std::string>& Requests() const { return server_.Requests(); }
  // From now on the news reply lacks the caption of its item.
  void BreakNews() {
    server_.Reply(NewsTarget, 200, "OK",
                  std::string(DataServiceMarker) + "\r\nhttp://www.brevanor.example/news.html\r\n7<|>cut\r\n");
  }
  // From now on the news come one byte every 100 ms, without end.
  void TrickleNews() {
    server_.Drip(NewsTarget, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", "x", 100);
  }
  int64_t NewsSent() const { return server_.Sent(NewsTarget); }

 private:
  static constexpr const char* NewsTarget = "/cgi-bin/ZarvikNewsBlock.cgi?N=3";
  testsupport::TestHttpServer server_;
};

void StoreSettings(bool newsOnStart) {
  DefaultSettings(Settings);
  Settings.NewsOnStart = newsOnStart;
  SaveSettings();
}

class MainWindowNewsTest : public testsupport::MainWindowFixture {};

TEST_F(MainWindowNewsTest, TheSettingsReachTheNewsWindow) {
  StoreSettings(true);
  StartMain();
  EXPECT_TRUE(frmNews->ShowAtStartUp);
  EXPECT_EQ(frmNews->trvNews->HotTrackColor(), SchemeHighlightColor(scGold));
  EXPECT_EQ(frmNews->spnlName->Scheme(), frmMain->Scheme);
  TSettings s{};
  DefaultSettings(s);
  s.NewsOnStart = false;
  s.ColorWordHL = scPurple;
  frmMain->ApplySettings(s);
  EXPECT_FALSE(frmNews->ShowAtStartUp);
  EXPECT_EQ(frmNews->trvNews->HotTrackColor(), SchemeHighlightColor(scPurple));
}

TEST_F(MainWindowNewsTest, TheStartUpChoiceOfTheNewsWindowIsStoredAndSaved) {
  StoreSettings(true);
  StartMain();
  frmNews->Show();
  ASSERT_TRUE(frmNews->chkStartUp->Checked());
  frmNews->chkStartUp->click();
  EXPECT_FALSE(Settings.NewsOnStart);
  Settings.NewsOnStart = true;
  LoadSettings();
  EXPECT_FALSE(Settings.NewsOnStart);
}

TEST_F(MainWindowNewsTest, TheMenuCommandShowsTheWindowWithoutFetching) {
  LocalDataService service;
  StoreSettings(false);
  StartMain();
  frmMain->OrvaluneDirectNews1->trigger();
  EXPECT_TRUE(frmNews->isVisible());
  testsupport::Pump(200);
  EXPECT_TRUE(service.Requests().empty());
}

// The menu command brings the window back whatever became of it: minimised, or covered by the
// main window.
TEST_F(MainWindowNewsTest, TheMenuCommandRestoresRaisesAndActivatesTheNewsWindow) {
  struct Case {
    const char* name;
    bool minimise;
  } cases[] = {{"minimised", true}, {"behind the main window", false}};
  StoreSettings(false);
  StartMain();
  for (const Case& c : cases) {
    frmMain->OrvaluneDirectNews1->trigger();
    ASSERT_TRUE(WaitFor([] { return QApplication::activeWindow() == frmNews; })) << c.name;
    if (c.minimise) {
      frmNews->SetWindowState(gui::wsMinimized);
      ASSERT_TRUE(WaitFor([] { return frmNews->WindowState() == gui::wsMinimized; })) << c.name;
    }
    frmMain->activateWindow();
    ASSERT_TRUE(WaitFor([] { return QApplication::activeWindow() == frmMain; })) << c.name;
    frmMain->OrvaluneDirectNews1->trigger();
    EXPECT_TRUE(WaitFor([] {
      return QApplication::activeWindow() == frmNews && frmNews->WindowState() == gui::wsNormal;
    })) << c.name;
    EXPECT_TRUE(frmNews->isVisible()) << c.name;
  }
}

// A malformed reply at start-up ends in the error box, which comes up over the main window;
// once it is closed, the news window is on top and active again.
TEST_F(MainWindowNewsTest, AfterTheErrorBoxOfTheStartUpUpdateTheNewsWindowIsActive) {
  LocalDataService service;
  service.BreakNews();
  StoreSettings(true);
  StartMain();
  testsupport::DialogAnswerer answers(gui::mrOk);
  frmMain->tmrStartUpTimer(frmMain->tmrStartUp);
  EXPECT_EQ(answers.headings(), std::vector<std::string>{"A Software Error has occured!"});
  EXPECT_TRUE(frmNews->isVisible());
  EXPECT_TRUE(WaitFor([] { return QApplication::activeWindow() == frmNews; }))
      << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
}

TEST_F(MainWindowNewsTest, TheStartUpTimerShowsAndFillsTheNewsWindowOnlyWhenSetAndTheServiceAnswers) {
  struct Case {
    bool newsOnStart;
    bool serviceRuns;
    bool shown;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const Case& c : cases) {
    std::unique_ptr<LocalDataService> service;
    if (c.serviceRuns) service = std::make_unique<LocalDataService>();
    StoreSettings(c.newsOnStart);
    StartMain();
    frmMain->tmrStartUpTimer(frmMain->tmrStartUp);
    EXPECT_EQ(frmNews->isVisible(), c.shown) << c.newsOnStart << c.serviceRuns;
    if (service) {
      EXPECT_EQ(service->Requests().size(), c.shown ? 3u : 0u) << c.newsOnStart;
    }
    if (c.shown) {
      EXPECT_GT(frmNews->trvNews->Count(), 2);
      EXPECT_EQ(frmNews->trvNews->Items(1)->Text(), "Version 1.6 is out");
    }
    // The next case starts afresh.
    TearDown();
    SetUp();
  }
}

// The news window shown at start-up waits for news that come one byte at a time and never end.
// Exit, closing the main window and a Yes to the end of the session each end that request at
// once: the update goes on and returns, the loop ends and the settings are saved.
TEST_F(MainWindowNewsTest, EveryWayOfEndingEndsARequestThatNeverEndsAndSavesTheSettings) {
  const std::string settingsFile = testsupport::SettingsFilePath();
  for (const std::string way : {"Exit", "close", "end of session"}) {
    LocalDataService service;
    service.TrickleNews();
    StoreSettings(true);
    StartMain();
    std::vector<std::string> events;
    int64_t newsBeforeEnd = -1;
    QElapsedTimer sinceEnd;
    // The start-up timer: the probe answers, the window is shown and its update waits.
    QTimer::singleShot(0, frmMain, [&] {
      frmMain->tmrStartUpTimer(frmMain->tmrStartUp);
      events.push_back("update returned");
    });
    auto answers = std::make_unique<testsupport::DialogAnswerer>(gui::mrYes);
    // Once the news have begun to arrive, the program is ended.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, frmMain, [&] {
      if (service.NewsSent() == 0) return;
      poll.stop();
      events.push_back(way);
      newsBeforeEnd = service.NewsSent();
      QFile::remove(QString::fromStdString(settingsFile));
      sinceEnd.start();
      if (way == "Exit") frmMain->mnuExit->trigger();
      if (way == "close") frmMain->Close();
      if (way == "end of session") {
        EXPECT_TRUE(frmMain->EndSessionQuery->Query());
      }
    });
    poll.start();
    // Should nothing arrive, the test ends all the same.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { app_->Terminate(); });
    guard.start(20000);
    app_->Run();
    guard.stop();
    // The end came while the update waited for the news, which were arriving.
    EXPECT_EQ(events, (std::vector<std::string>{way, "update returned"}));
    EXPECT_GT(newsBeforeEnd, 0) << way;
    // Far above the moment the end takes, far below the request's own 30 s limit, which is
    // what ends a request that the end left waiting.
    EXPECT_LT(sinceEnd.elapsed(), 10000) << way;
    EXPECT_TRUE(app_->Terminated()) << way;
    // The update ended as without a reply, and asked for nothing after the news.
    EXPECT_TRUE(frmNews->isVisible()) << way;
    EXPECT_EQ(frmNews->trvNews->Count(), 1) << way;
    if (frmNews->trvNews->Count() == 1) {
      EXPECT_EQ(frmNews->trvNews->Items(0)->Text(), "Internet connection unavailable") << way;
    }
    EXPECT_EQ(service.Requests().size(), 2u) << way;  // the probe and the news
    answers.reset();
    // The windows go with the application, and the main window saves the settings as it goes.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(settingsFile))) << way;
    TearDown();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(settingsFile))) << way;
    SetUp();
  }
}

}  // namespace
