/*
 * Runs the real forms inside one application object per test and answers the modal message dialog
 * from a timer. SetUp builds the dialog, splash and news window; a test then calls CreateMain or
 * StartMain, since the main window reaches for those forms. TearDown undoes it all and may be
 * followed by another SetUp within one test.
 */
#include "tests/reader/mainwindow_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "library/browser/mavwebbrowser.h"
#include "library/controls/msgdlg.h"
#include "library/system/startupglobals.h"
#include "reader/mainwindow.h"
#include "reader/programblock.h"
#include "reader/news/newswindow.h"
#include "reader/splash.h"

namespace testsupport {

DialogAnswerer::DialogAnswerer(int result) {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this, result] {
    // The poll fires inside the dialog's own modal loop. A nonzero result means this showing is
    // already answered, so it is recorded once even if another tick comes before the dialog
    // closes.
    if (!frmMsgDlg || !frmMsgDlg->isVisible() || !frmMsgDlg->Modal() || frmMsgDlg->ModalResult() != 0) return;
    shown_.push_back({frmMsgDlg->Caption(), frmMsgDlg->lblHeading->Caption(), frmMsgDlg->lblMessage->Caption()});
    frmMsgDlg->SetModalResult(result);
  });
  timer_.start();
}

DialogAnswerer::~DialogAnswerer() { timer_.stop(); }

std::vector<std::string> DialogAnswerer::headings() const {
  std::vector<std::string> h;
  for (const Shown& s : shown_) h.push_back(s.heading);
  return h;
}

std::string SettingsFilePath() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Brevanor.ini").toStdString();
}

void MainWindowFixture::SetUp() {
  QFile::remove(QString::fromStdString(SettingsFilePath()));
  savedAppDir_ = AppDir;
  AppDir = std::string(BREVANOR_BINARY_DIR) + "/";
  InitializeUnits();
  app_ = std::make_unique<gui::TApplication>();
  frmMsgDlg = new TfrmMsgDlg();
  app_->AddForm(frmMsgDlg);
  frmMsgDlg->DoCreate();
  // The modules report their loading to the splash.
  frmInit = new TfrmInit();
  app_->AddForm(frmInit);
  frmInit->DoCreate();
  frmNews = new TfrmNews();
  app_->AddForm(frmNews);
  frmNews->DoCreate();
}

void MainWindowFixture::TearDown() {
  // The forms go with the application, and the main window saves its settings then, so this
  // precedes FinalizeUnits. A test that has already reset app_ makes this a no-op.
  app_.reset();
  FinalizeUnits();
  AppDir = savedAppDir_;
}

void MainWindowFixture::CreateMain() { app_->CreateForm(frmMain); }

void MainWindowFixture::StartMain() {
  CreateMain();
  frmMain->Show();
  // Until the 300 ms timer has written the welcome page once more.
  ASSERT_TRUE(WaitFor([] {
    // A timeout here leaves only StartMain; the calling test runs on.
    return !frmMain->tmrStartUp2->Enabled() && frmMain->Browser->Document() && frmMain->Browser->PendingHTML.empty() &&
           frmMain->Browser->toPlainText().contains("Welcome to Brevanor");
  }));
}

}  // namespace testsupport
