// The main window's life cycle: creation, the first show with the start-up timers, the
// settings, the end of the session, the program's error dialog and the menu commands.
#include "reader/mainwindow.h"

#include <QAction>
#include <QMenu>

#include "platform/gui/application.h"
#include "platform/gui/image.h"
#include "platform/gui/screen.h"
#include "platform/gui/spinedit.h"
#include "platform/gui/statusbar.h"
#include "platform/rtl/exceptions.h"
#include "library/browser/dochostuihandler.h"
#include "library/browser/mavwebbrowser.h"
#include "library/controls/mavbutton.h"
#include "library/controls/mavtreeview.h"
#include "library/controls/msgdlg.h"
#include "library/controls/schemepanel.h"
#include "library/controls/schemestore.h"
#include "library/controls/urllabel.h"
#include "library/system/appreqfonts.h"
#include "library/system/controlhelpers.h"
#include "library/system/startupglobals.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/modules/qurandllhelper.h"
#include "reader/colorschemes.h"
#include "reader/dialogs/aboutdlg.h"
#include "reader/dialogs/altchapdlg.h"
#include "reader/dialogs/juzdlg.h"
#include "reader/dialogs/makerefdlg.h"
#include "reader/dialogs/prefsdlg.h"
#include "reader/modulefingerprints.h"
#include "reader/news/newswindow.h"
#include "reader/pages/chaptertree.h"
#include "reader/pages/welcomepage.h"
#include "reader/splash.h"

// Wires the window's events to its methods and carries it from splash to shutdown. The constructor
// builds the controls and binds the handlers. FormCreate then paints the splash and creates the
// two module helpers, and FormShow applies the settings, builds the tree, loads the modules and
// starts two one-shot timers. The timers write the welcome page again, hide the splash, check the
// fonts and open the news. Settings and Ready are shared state: ApplySettings redraws the current
// entry only once Ready is set. FormDestroy saves the settings before it releases the helpers.
TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain() {
  // Must run first: it creates Scheme, which the splash strip takes below, and the controls,
  // timers and actions that BindEvents dereferences.
  BuildLayout();
  // The splash's title strip paints from this window's scheme.
  if (frmInit) frmInit->spnlName->SetScheme(Scheme);
  BindEvents();
}

TfrmMain::~TfrmMain() {
  // The global is cleared only if it still points at this window, so destroying another instance
  // leaves it intact.
  if (frmMain == this) frmMain = nullptr;
  // The handler bound in BindEvents captures this, so it must not outlive the window.
  gui::Application().OnException = nullptr;
}

void TfrmMain::BindEvents() {
  OnCreate = [this](QObject* s) { FormCreate(s); };
  OnShow = [this](QObject* s) { FormShow(s); };
  OnDestroy = [this](QObject* s) { FormDestroy(s); };
  // The application-wide exception event, while this window exists.
  gui::Application().OnException = [this](QObject* s, const rtl::Exception& e) { AppEventsException(s, e); };

  tmrStartUp->OnTimer = [this](QObject* s) { tmrStartUpTimer(s); };
  tmrStartUp2->OnTimer = [this](QObject* s) { tmrStartUp2Timer(s); };
  EndSessionQuery->OnQueryEndSession = [this](winapi::TWMQueryEndSession& m) {
    gui::CallHandled(this, [&] { WMQueryEndSession(m); });
  };

  // Connects a menu action to a member function and passes the action itself as Sender. With the
  // window as the connection's context object, Qt drops the connection when the window is
  // destroyed.
  auto bind = [this](QAction* item, void (TfrmMain::*handler)(QObject*)) {
    connect(item, &QAction::triggered, this,
            [this, item, handler] { gui::CallHandled(item, [&] { (this->*handler)(item); }); });
  };
  bind(mnuExit, &TfrmMain::mnuExitClick);
  bind(mnuWebSite, &TfrmMain::mnuWebSiteClick);
  bind(OrvaluneDirectNews1, &TfrmMain::OrvaluneDirectNews1Click);
  bind(SelectJuzPara1, &TfrmMain::SelectJuzPara1Click);
  bind(ListAlternateChapterNames1, &TfrmMain::ListAlternateChapterNames1Click);
  bind(MakeQuranicChapterVerseReference1, &TfrmMain::MakeQuranicChapterVerseReference1Click);
  bind(Preferences1, &TfrmMain::Preferences1Click);
  bind(mnuAbout, &TfrmMain::mnuAboutClick);
  imgBismillah2->OnClick = [this](QObject* s) { imgBismillah2Click(s); };

  // This event is the path by which a chapter gets displayed: SelectChapter only moves the
  // selection, and the change leads to ShowSelected, which builds the page.
  trvQuran->OnChange = [this](QObject* s, TTreeNode* node) { trvQuranChange(s, node); };
  btnGo->OnClick = [this](QObject* s) { btnGoClick(s); };
  spnChap->OnKeyUp = [this](QObject* s, uint16_t& key, gui::TShiftState shift) { spnChapKeyUp(s, key, shift); };
  spnVerse->OnKeyUp = [this](QObject* s, uint16_t& key, gui::TShiftState shift) { spnVerseKeyUp(s, key, shift); };
  // Takes the verse limit from the chapter box, so chapter 1 gives a maximum of 7 in place of the
  // initial 286.
  spnVerse->OnChange = [this](QObject* s) { spnVerseChange(s); };
  StatusBar->OnDrawPanel = [this](gui::TStatusBar* bar, int panel, QPainter& canvas, const QRect& rect) {
    StatusBarDrawPanel(bar, panel, canvas, rect);
  };
  // The window's own navigate-complete handler replaces the wrapper's.
  Browser->OnBeforeNavigate2 = [this](QObject* s, const std::string& url, bool& cancel) {
    BrowserBeforeNavigate2(s, url, cancel);
  };
  Browser->OnNavigateComplete2 = [this](QObject* s, const std::string& url) { BrowserNavigateComplete2(s, url); };
}

void TfrmMain::FormCreate(QObject*) {
  AppVersion = "1.6";
  SetCaption("Holy Brevanor " + AppVersion);
  UIHandler = new TDocHostUIHandler();
  AppfrmInit = frmInit;
  if (frmInit) {
    // The message loop does not run yet: the splash is painted here and now.
    frmInit->Show();
    frmInit->repaint();
  }
  ImageStream = std::make_unique<QBuffer>();
  // The helpers are only constructed here; FormShow loads them, after the splash has been painted.
  Module1 = std::make_unique<TQuranDLLHelper>(AppDir + "BNModule1.dll", ExpectedFingerprintModule1, true);
  Module2 = std::make_unique<TQuranDLLHelper>(AppDir + "BNModule2.dll", ExpectedFingerprintModule2, false);
  ReqFonts = std::make_unique<TAppReqFonts>();
}

void TfrmMain::FormShow(QObject*) {
  LoadSettings();
  // Ready is still false on the first show, so this sets colours and wallpaper but skips the tree
  // selection, which needs entries that do not exist yet.
  ApplySettings(Settings);
  gui::Application().SetShowHint(true);
  if (OSKind == osWin95) trvQuran->SetColor(gui::clWhite);
  // A screen 640 pixels wide gets a 620 by 434 window instead of the stored 802 by 626; 620 is
  // also the minimum width set in BuildLayout.
  if (gui::ScreenWidth() < 642) {
    SetWidth(620);
    SetHeight(434);
  }
  BuildChapterTree(*trvQuran);
  // Both modules must be loaded before the tree takes the focus below, because the selection that
  // follows runs ShowSelected, which calls into both.
  Module1->Load();
  Module2->Load();
  trvQuran->FullExpand();
  ScrollToTop(trvQuran);
  Ready = true;
  // With no entry selected, the focused tree selects "Introduction", and its change event
  // shows it.
  FocusIfVisible(trvQuran);
  // Despite the order here, tmrStartUp2 fires first, after 300 ms; tmrStartUp follows at 3000 ms
  // and takes the splash down.
  tmrStartUp->SetEnabled(true);
  tmrStartUp2->SetEnabled(true);
  Browser->LoadHTML(BuildWelcomePage());
  if (frmNews) frmNews->OnStartUpChange = [this](TfrmNews* s, bool value) { NewsStartUpChanged(s, value); };
}

void TfrmMain::tmrStartUp2Timer(QObject*) {
  tmrStartUp2->SetEnabled(false);
  Browser->LoadHTML(BuildWelcomePage());
}

void TfrmMain::tmrStartUpTimer(QObject*) {
  // Stopped before anything else, since the font warning below can keep a dialog open for longer
  // than the interval, and the timer would fire again meanwhile.
  tmrStartUp->SetEnabled(false);
  if (frmInit) frmInit->Hide();
  CheckFonts();
  if (Settings.Maximise) SetWindowState(gui::wsMaximized);
  if (Settings.NewsOnStart && frmNews) frmNews->ShowIfOnline();
}

void TfrmMain::CheckFonts() {
  ReqFonts->Add("MS Sans Serif");
  ReqFonts->Add("Verdana");
  ReqFonts->Add("Orvalune Quran Symbols");
  // Set before Check, which reports missing fonts through this event.
  ReqFonts->OnFontMissing = [this](TAppReqFonts* s, const std::string& name) { ReqFontsFontMissing(s, name); };
  ReqFonts->Check();
}

void TfrmMain::ReqFontsFontMissing(TAppReqFonts*, const std::string& FontName) {
  ShowMsgDlg(mkWarning, MsgHeightSmall, true, "Required Font Missing",
             "The font named \"" + FontName + "\" which Brevanor requires is missing.\r\n\r\n"
             "Please install this font, otherwise certain text may not appear correctly.",
             ButtonsOK);
}

// Applies S to the window and keeps a copy in AppliedSettings. The global Settings are not changed
// here, so a caller can pass values that differ from them.
void TfrmMain::ApplySettings(const TSettings& S) {
  AppliedSettings = S;
  SchemeStore->SetWallPaper(SchemeWallpaper(S.ColorScheme).toImage());
  spnlMain->update();
  spnlName->update();
  const gui::TColor highlight = SchemeHighlightColor(S.ColorWordHL);
  trvQuran->SetHotTrackColor(highlight);
  if (frmNews) {
    frmNews->SetHotTrackColor(highlight);
    frmNews->ShowAtStartUp = S.NewsOnStart;
    frmNews->SetTitleScheme(Scheme);
  }
  if (Ready) {
    FocusIfVisible(trvQuran);
    const int32_t current = Module1->CurrentChapter();
    // Item 0 is the introduction and chapters start at item 2, so chapter 1 is item 2 and chapter
    // 114 is item 115. SelectChapter uses the same offset.
    trvQuran->SetSelected(trvQuran->Items(current == ChapterIntro ? 0 : current + 1));
    // Called directly so that the page is rebuilt even when the selection was already on this
    // entry.
    ShowSelected();
  }
  gui::Application().SetHintColor(0x00E5E5E5);
}

// Stores the choice made in the news window at once rather than waiting for FormDestroy.
void TfrmMain::NewsStartUpChanged(TfrmNews*, bool Value) {
  Settings.NewsOnStart = Value;
  SaveSettings();
}

// Module1 and Module2 are null afterwards. ShowSelected, SelectChapter and ApplySettings with
// Ready set use them unchecked, so none of these may run later.
void TfrmMain::FormDestroy(QObject*) {
  SaveSettings();
  Module1.reset();
  Module2.reset();
  ImageStream.reset();
  UIHandler.Reset();
  ReqFonts.reset();
}

void TfrmMain::WMQueryEndSession(winapi::TWMQueryEndSession& Message) {
  // The default handling comes first because the answer below overwrites Message.Result: 1 lets
  // the session end and closes the program, 0 refuses.
  winapi::DefaultQueryEndSession(Message);
  if (ShowMsgDlg(mkConfirmation, MsgHeightSmall, true, "Windows Log off/Shutdown",
                 "Windows is trying to Shutdown Brevanor, would you like to do so?", ButtonsYesNo) == gui::mrYes) {
    Message.Result = 1;
    gui::Application().Terminate();
  } else {
    Message.Result = 0;
  }
}

void TfrmMain::AppEventsException(QObject*, const rtl::Exception& E) {
  ShowMsgDlg(mkError, MsgHeightMedium, true, "A Software Error has occured!",
             "The following Software error has occured: - \r\n\r\n\"" + E.Message() +
                 "\"\r\n\r\n\r\n\r\nIf this problem persists, please report it.",
             ButtonsOK);
}

void TfrmMain::mnuExitClick(QObject*) { gui::Application().Terminate(); }

// Opens the same address the label in the top strip shows, through that label's own launcher.
void TfrmMain::mnuWebSiteClick(QObject*) { lblURLOrvalune->ShellOpenURL(utHTTP, SiteAddress()); }

void TfrmMain::OrvaluneDirectNews1Click(QObject*) {
  if (frmNews) frmNews->Show();
}

// Unlike the news window, the dialogs used from here down are not tested for null, so they must
// exist before a command can reach them.
void TfrmMain::SelectJuzPara1Click(QObject*) { frmJuzDlg->Execute(); }

void TfrmMain::ListAlternateChapterNames1Click(QObject*) { frmAltChapDlg->Execute(); }

void TfrmMain::MakeQuranicChapterVerseReference1Click(QObject*) { frmMakeRefDlg->Execute(); }

void TfrmMain::Preferences1Click(QObject*) { frmPrefsDlg->Execute(); }

void TfrmMain::mnuAboutClick(QObject*) { frmAboutDlg->ShowModal(); }

void TfrmMain::imgBismillah2Click(QObject*) { frmAboutDlg->ShowModal(); }
