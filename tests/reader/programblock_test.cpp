// The program block: the windows in their order, and a run whose data modules fail their check.
#include "reader/programblock.h"

#include <QCoreApplication>
#include <QAction>
#include <QPointer>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/gui/application.h"
#include "library/controls/msgdlg.h"
#include "library/controls/scheme.h"
#include "library/controls/schemepanel.h"
#include "library/controls/schemestore.h"
#include "library/system/startupglobals.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifyfailed.h"
#include "reader/colorschemes.h"
#include "reader/dialogs/aboutdlg.h"
#include "reader/dialogs/altchapdlg.h"
#include "reader/dialogs/juzdlg.h"
#include "reader/dialogs/makerefdlg.h"
#include "reader/dialogs/prefsdlg.h"
#include "reader/mainwindow.h"
#include "reader/news/newswindow.h"
#include "reader/splash.h"
#include "tests/reader/mainwindow_support.h"
#include "tests/support/test_support.h"

namespace {

// Counts the times a main window is shown.
class ShowCounter : public QObject {
 public:
  int shows = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && dynamic_cast<TfrmMain*>(watched)) ++shows;
    return false;
  }
};

void CopyWithChangedByte(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
  std::ofstream(to, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Watches the splash's title strip through a run: whether each of its paints finds the
// wallpaper in its scheme's store, and what it shows when the message dialog comes up.
class SplashStripWatcher : public QObject {
 public:
  int paints = 0;
  int paintsWithoutWallpaper = 0;
  QImage atMessage;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (frmInit && watched == frmInit->spnlName && event->type() == QEvent::Paint) {
      ++paints;
      const TepScheme* scheme = frmInit->spnlName->Scheme();
      if (!scheme || !scheme->SchemeStore() || scheme->SchemeStore()->WallPaper().isNull())
        ++paintsWithoutWallpaper;
    }
    if (frmInit && frmMsgDlg && watched == frmMsgDlg && event->type() == QEvent::Show &&
        atMessage.isNull()) {
      atMessage = frmInit->spnlName->grab().toImage();
      testsupport::SaveScreenshot(frmInit, "splash_verification_failed");
    }
    return false;
  }
};

// Runs the program block and calls EXIT once the main window's first show is over; EXIT is to
// end the run. False when the run had to be ended by a guard instead (against a hang).
bool RunProgramBlockEndingOnceReady(gui::TApplication& app, const std::function<void()>& exit) {
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!frmMain || !frmMain->Ready) return;
    poll.stop();
    exit();
  });
  poll.start();
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { app.Terminate(); });
  guard.start(30000);
  RunProgramBlock();
  return guard.isActive();
}

class ProgramBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(QString::fromStdString(testsupport::SettingsFilePath()));
    savedAppDir_ = AppDir;
    InitializeUnits();
  }
  void TearDown() override {
    FinalizeUnits();
    AppDir = savedAppDir_;
  }
  std::string savedAppDir_;
};

// Two ways the modules beside the program can fail their check.
struct FailingModules {
  const char* name;
  // Writes both modules into DIR; false when this file system cannot hold them.
  bool (*write)(const std::string& dir);
};

void PrintTo(const FailingModules& modules, std::ostream* out) { *out << modules.name; }

bool WriteChangedModules(const std::string& dir) {
  for (const char* module : {"BNModule1.dll", "BNModule2.dll"})
    CopyWithChangedByte(std::string(BREVANOR_BINARY_DIR) + "/" + module, dir + "/" + module);
  return true;
}

// The first module as built, the second one too large for its size to be stated.
bool WriteModuleOver2GiB(const std::string& dir) {
  testsupport::WriteFile(dir + "/BNModule1.dll", testsupport::ReadFile(testsupport::ModulePath(1)));
  return testsupport::MakeSparseFile(dir + "/BNModule2.dll", int64_t{3} << 30);
}

class ProgramBlockFailingModulesTest : public ProgramBlockTest,
                                       public ::testing::WithParamInterface<FailingModules> {};

TEST_P(ProgramBlockFailingModulesTest, ModulesThatFailTheirCheckGiveOneMessageShowTheMainWindowOnceAndEnd) {
  const std::string dir = testsupport::ScratchDir("failing_modules");
  if (!GetParam().write(dir)) GTEST_SKIP() << "this file system cannot hold the modules";
  AppDir = dir + "/";

  ShowCounter counter;
  qApp->installEventFilter(&counter);
  auto app = std::make_unique<gui::TApplication>();
  {
    testsupport::DialogAnswerer answers(gui::mrOk);
    RunProgramBlock();  // returns: the loop has ended
    EXPECT_EQ(answers.headings(), std::vector<std::string>{"Verification Failed!"});
    EXPECT_EQ(answers.shown()[0].caption, "  Severe/Critical Error!");
  }
  qApp->removeEventFilter(&counter);
  EXPECT_EQ(counter.shows, 1);
  EXPECT_TRUE(VerificationFailed);
  ASSERT_NE(frmMain, nullptr);
  EXPECT_EQ(app->MainForm(), frmMain);
  EXPECT_EQ(app->Title(), "Brevanor 1.6");
  // No page of verses: neither module was loaded, and the splash's gauge never moved.
  EXPECT_EQ(frmMain->Module1->Lines().Count(), 0);
  EXPECT_EQ(frmMain->Module2->Lines().Count(), 0);
  EXPECT_EQ(frmInit->Progress->Progress(), 0);
  // The windows go with the application; the main window saves the settings as it goes.
  app.reset();
  EXPECT_EQ(frmMain, nullptr);
  EXPECT_EQ(frmMsgDlg, nullptr);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(testsupport::SettingsFilePath())));
}

INSTANTIATE_TEST_SUITE_P(Modules, ProgramBlockFailingModulesTest,
                         ::testing::Values(FailingModules{"ChangedBytes", WriteChangedModules},
                                           FailingModules{"SecondOver2GiB", WriteModuleOver2GiB}),
                         [](const ::testing::TestParamInfo<FailingModules>& info) {
                           return std::string(info.param.name);
                         });

// The message of a failed check is the first thing the loop paints: the splash's strip behind
// it carries the Green wallpaper, as at every paint it gets, and is not black.
TEST_F(ProgramBlockTest, ModulesThatFailTheirCheck_TheSplashStripShowsItsWallpaperBehindTheMessage) {
  const std::string dir = testsupport::ScratchDir("failing_module_strip");
  CopyWithChangedByte(std::string(BREVANOR_BINARY_DIR) + "/BNModule1.dll", dir + "/BNModule1.dll");
  QFile::copy(QString::fromStdString(std::string(BREVANOR_BINARY_DIR) + "/BNModule2.dll"),
              QString::fromStdString(dir + "/BNModule2.dll"));
  AppDir = dir + "/";

  SplashStripWatcher watcher;
  qApp->installEventFilter(&watcher);
  auto app = std::make_unique<gui::TApplication>();
  {
    testsupport::DialogAnswerer answers(gui::mrOk);
    RunProgramBlock();
    EXPECT_EQ(answers.headings(), std::vector<std::string>{"Verification Failed!"});
  }
  qApp->removeEventFilter(&watcher);
  EXPECT_GT(watcher.paints, 0);
  EXPECT_EQ(watcher.paintsWithoutWallpaper, 0);
  ASSERT_FALSE(watcher.atMessage.isNull());
  const QImage green = SchemeWallpaper(scGreen).toImage();
  const QImage& strip = watcher.atMessage;
  int differing = 0;
  for (int y = 0; y < strip.height(); ++y)
    for (int x = strip.width() - 120; x < strip.width(); ++x)
      differing += strip.pixel(x, y) != green.pixel(x % green.width(), y % green.height());
  EXPECT_EQ(differing, 0);
  app.reset();
}

TEST_F(ProgramBlockTest, CreatesTheWindowsInOrderWithTheMainWindowFirstOfItsOwn) {
  AppDir = std::string(BREVANOR_BINARY_DIR) + "/";
  auto app = std::make_unique<gui::TApplication>();
  // Once the loop runs and the first show is over, look at the windows and end the run.
  bool looked = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!frmMain || !frmMain->Ready || frmMain->Module1->CurrentChapter() != ChapterIntro) return;
    poll.stop();
    looked = true;
    EXPECT_NE(frmMsgDlg, nullptr);
    EXPECT_TRUE(frmInit && frmInit->isVisible());
    EXPECT_EQ(app->MainForm(), frmMain);
    EXPECT_TRUE(frmMain->isVisible());
    app->Terminate();
  });
  poll.start();
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { app->Terminate(); });
  guard.start(10000);
  RunProgramBlock();
  EXPECT_TRUE(looked);
  EXPECT_FALSE(VerificationFailed);
  // The application destroys its windows last created first: the dialogs came after the main
  // window, in their order.
  std::vector<std::string> destroyed;
  for (gui::TForm* form : std::vector<gui::TForm*>{frmMain, frmAboutDlg, frmPrefsDlg, frmAltChapDlg,
                                                   frmMakeRefDlg, frmJuzDlg}) {
    ASSERT_NE(form, nullptr);
    const std::string name = form->metaObject()->className();
    QObject::connect(form, &QObject::destroyed, [&destroyed, name] { destroyed.push_back(name); });
  }
  app.reset();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"TfrmJuzDlg", "TfrmMakeRefDlg", "TfrmAltChapDlg",
                                                 "TfrmPrefsDlg", "TfrmAboutDlg", "TfrmMain"}));
}

TEST_F(ProgramBlockTest, ExitWithTheNewsWindowOpenFreesItAndSavesTheSettings) {
  AppDir = std::string(BREVANOR_BINARY_DIR) + "/";
  auto app = std::make_unique<gui::TApplication>();
  QPointer<TfrmNews> news;
  EXPECT_TRUE(RunProgramBlockEndingOnceReady(*app, [&] {
    frmMain->OrvaluneDirectNews1->trigger();
    news = frmNews;
    EXPECT_TRUE(news && news->isVisible());
    frmMain->mnuExit->trigger();
  })) << "ended by the guard, not by the exit";
  EXPECT_EQ(frmNews, nullptr);
  EXPECT_TRUE(news.isNull());  // freed, not only hidden
  EXPECT_NE(frmMain, nullptr);  // the rest go with the application
  EXPECT_FALSE(QFile::exists(QString::fromStdString(testsupport::SettingsFilePath())));
  app.reset();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(testsupport::SettingsFilePath())));
}

// The end's save of the settings: a settings file that cannot be written (a folder in its
// place) shows its error in the program's error dialog once, while the program ends, and the
// end goes on once it is answered; one that can be written shows nothing and is written.
struct EndCase {
  const char* name;
  bool fileIsAFolder;
  void (*exit)();
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

void ExitFromTheMenu() { frmMain->mnuExit->trigger(); }
void CloseTheMainWindow() { frmMain->close(); }

class ProgramBlockEndTest : public ProgramBlockTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  void TearDown() override {
    QDir(QString::fromStdString(testsupport::SettingsFilePath())).removeRecursively();
    ProgramBlockTest::TearDown();
  }
};

TEST_P(ProgramBlockEndTest, TheEndsSaveShowsAFailureOnceThenEnds) {
  const EndCase& c = GetParam();
  const QString path = QString::fromStdString(testsupport::SettingsFilePath());
  if (c.fileIsAFolder) {
    ASSERT_TRUE(QDir().mkpath(path));
  }
  AppDir = std::string(BREVANOR_BINARY_DIR) + "/";
  auto app = std::make_unique<gui::TApplication>();
  testsupport::DialogAnswerer answers(gui::mrOk);
  EXPECT_TRUE(RunProgramBlockEndingOnceReady(*app, c.exit)) << "ended by the guard, not by the exit";
  EXPECT_TRUE(answers.shown().empty()) << "a message before the end";

  // The main window goes with the application, once whatever its end showed has been answered.
  ASSERT_NE(frmMain, nullptr);
  size_t answeredWhenTheMainWindowWent = 0;
  QObject::connect(frmMain, &QObject::destroyed,
                   [&] { answeredWhenTheMainWindowWent = answers.shown().size(); });
  app.reset();
  EXPECT_EQ(frmMain, nullptr);
  if (c.fileIsAFolder) {
    ASSERT_EQ(answers.headings(), std::vector<std::string>{"A Software Error has occured!"});
    EXPECT_NE(answers.shown()[0].message.find("\"Unable to write to Brevanor.ini\""), std::string::npos)
        << answers.shown()[0].message;
    EXPECT_EQ(answeredWhenTheMainWindowWent, 1u);
    EXPECT_TRUE(QFileInfo(path).isDir());
  } else {
    EXPECT_TRUE(answers.shown().empty());
    EXPECT_EQ(answeredWhenTheMainWindowWent, 0u);
    EXPECT_NE(testsupport::ReadFile(path.toStdString()).find("NewsOnStart=1"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, ProgramBlockEndTest,
                         ::testing::Values(EndCase{"ExitWithAFolderForTheFile", true, ExitFromTheMenu},
                                           EndCase{"CloseWithAFolderForTheFile", true, CloseTheMainWindow},
                                           EndCase{"ExitWithAWritableFile", false, ExitFromTheMenu},
                                           EndCase{"CloseWithAWritableFile", false, CloseTheMainWindow}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
