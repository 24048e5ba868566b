#include "reader/programblock.h"

#include <QCoreApplication>

#include "platform/com/comserver.h"
#include "platform/gui/application.h"
#include "library/browser/dochostuihandler.h"
#include "library/controls/msgdlg.h"
#include "library/system/startupglobals.h"
#include "scripture/index/verseflags.h"
#include "scripture/managers/scriptureunits.h"
#include "reader/dialogs/aboutdlg.h"
#include "reader/dialogs/altchapdlg.h"
#include "reader/dialogs/juzdlg.h"
#include "reader/dialogs/makerefdlg.h"
#include "reader/dialogs/prefsdlg.h"
#include "reader/mainwindow.h"
#include "reader/news/newswindow.h"
#include "reader/splash.h"

namespace {

// Set by the application's initialisation when a registration switch was given.
bool registrationOnly = false;

// A window owned by the application object that does not count as its main window.
template <class T>
void CreateOwned(T*& reference) {
  reference = new T();
  gui::Application().AddForm(reference);
  reference->DoCreate();
}

void RegisterServer() {
  registrationOnly = com::ComServer().Initialize(QCoreApplication::arguments());
}

}  // namespace

void InitializeUnits() {
  VerseFlags();
  // AppDir, AppExeName, OSKind and AppVersion are set as the program is loaded
  // (library/system/startupglobals.cpp), before anything here runs.
  DocHostUIHandlerFactory();
  InitializeScriptureUnits();
  static const bool registered = [] {
    gui::TApplication::AddInitProc(RegisterServer);
    return true;
  }();
  (void)registered;
}

void FinalizeUnits() { FinalizeScriptureUnits(); }

void RunProgramBlock() {
  gui::TApplication& application = gui::Application();
  CreateOwned(frmMsgDlg);
  CreateOwned(frmInit);  // visible and on top from here on
  CreateOwned(frmNews);
  registrationOnly = false;
  application.Initialize();
  if (registrationOnly) return;
  application.SetTitle("Brevanor 1.6");
  application.CreateForm(frmMain);
  application.CreateForm(frmAboutDlg);
  application.CreateForm(frmPrefsDlg);
  application.CreateForm(frmAltChapDlg);
  application.CreateForm(frmMakeRefDlg);
  application.CreateForm(frmJuzDlg);
  application.Run();
  if (frmNews) {
    frmNews->Free();
    frmNews = nullptr;
  }
}
