#pragma once
// The main window: the chapter tree on the left, the page of the chosen entry on the right, the
// navigation panel, the menu and the status bar. It owns the two data-module helpers, the
// required-font checker and the document-host UI handler, drives the start-up with two one-shot
// timers, applies the settings and shows every exception that reaches the application.
//
// mainwindow.cpp holds the window's life cycle and commands, mainwindowlayout.cpp its stored
// layout, mainwindownavigation.cpp the display of tree entries, Go and the browser's events.
#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/comptr.h"
#include "platform/gui/form.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/keys.h"
#include "platform/gui/timer.h"
#include "platform/winapi/endsession.h"
#include "reader/settings.h"

class QAction;
class QMenu;
class QMenuBar;
class QPainter;
class QIODevice;

namespace gui {
class TImage;
class TLabel;
class TPanel;
class TShape;
class TSpinEdit;
class TSplitter;
class TStatusBar;
}  // namespace gui

namespace rtl {
class Exception;
}

class TAppReqFonts;
class TDocHostUIHandler;
class TMavButton;
class TMavMainMenuStyle;
class TMavTreeView;
class TMavURLLabel;
class TMavWebBrowser;
class TQuranDLLHelper;
class TTreeNode;
class TepScheme;
class TepSchemePanel;
class TepSchemeStore;
class TfrmNews;

// What the window is doing; SetBusy shows it (navigation lock, cursor, status image).
enum TBusyState : uint8_t { bsWaiting = 0, bsBuilding = 1, bsLocked = 2, bsIdle = 3 };

class TfrmMain : public gui::TForm {
  Q_OBJECT

 public:
  TfrmMain();
  ~TfrmMain() override;

  // The menu.
  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction* mnuExit;
  QMenu* mnuiTools;
  QAction* SelectJuzPara1;
  QAction* ListAlternateChapterNames1;
  QAction* MakeQuranicChapterVerseReference1;
  QMenu* mnuiOptions;
  QAction* Preferences1;
  QMenu* AboutthisProgram1;
  QAction* mnuAbout;
  QAction* mnuWebSite;
  QAction* N1;
  QAction* OrvaluneDirectNews1;
  TMavMainMenuStyle* MavMainMenuStyle1;

  // The top strip.
  gui::TPanel* pnlTopLine;
  gui::TPanel* pnlTop;
  gui::TLabel* Label1;
  gui::TLabel* Label4;
  TMavURLLabel* lblURLOrvalune;
  gui::TImage* imgBismillah2;
  gui::TShape* Shape1;
  gui::TStatusBar* StatusBar;

  // The body.
  TepSchemePanel* spnlMain;
  gui::TPanel* pnlMain;
  gui::TPanel* pnlLeft;
  gui::TPanel* pnlNav;
  gui::TLabel* Label2;
  gui::TSpinEdit* spnChap;
  gui::TSpinEdit* spnVerse;
  TMavButton* btnGo;
  TMavTreeView* trvQuran;
  gui::TSplitter* Splitter1;
  gui::TPanel* pnlRight;
  TepSchemePanel* spnlName;
  gui::TLabel* lblChapter;
  gui::TLabel* lblVerseCount;
  TMavWebBrowser* Browser;

  // The hidden pictures of the colour schemes.
  gui::TImage* imgSchmGreen;
  gui::TImage* imgSchmGold;
  gui::TImage* imgSchmAqua;
  gui::TImage* imgSchmBlue;
  gui::TImage* imgSchmPurple;
  gui::TImage* imgSchmSilver;
  gui::TImage* imgHdrGreen;
  gui::TImage* imgHdrGold;
  gui::TImage* imgHdrAqua;
  gui::TImage* imgHdrBlue;
  gui::TImage* imgHdrPurple;
  gui::TImage* imgHdrSilver;

  // Components without a window.
  gui::TImageList* imglMain;
  gui::TImageList* imglStatus;
  gui::TTimer* tmrStartUp;
  gui::TTimer* tmrStartUp2;
  TepSchemeStore* SchemeStore;
  TepScheme* Scheme;
  winapi::TEndSessionQuery* EndSessionQuery;

  // False until FormShow has built the tree and loaded both modules.
  bool Ready = false;
  // The settings last applied.
  TSettings AppliedSettings{};
  std::unique_ptr<QBuffer> ImageStream;
  QImage HeaderBitmap;
  std::unique_ptr<TAppReqFonts> ReqFonts;
  std::unique_ptr<TQuranDLLHelper> Module1;  // Arabic text, right to left
  std::unique_ptr<TQuranDLLHelper> Module2;  // English translation
  com::TComPtr<TDocHostUIHandler> UIHandler;

  // Life cycle, start-up and settings.
  void FormCreate(QObject* Sender);
  void FormShow(QObject* Sender);
  void FormDestroy(QObject* Sender);
  void ApplySettings(const TSettings& S);
  void tmrStartUp2Timer(QObject* Sender);
  void tmrStartUpTimer(QObject* Sender);
  void CheckFonts();
  void ReqFontsFontMissing(TAppReqFonts* Sender, const std::string& FontName);
  void NewsStartUpChanged(TfrmNews* Sender, bool Value);
  void WMQueryEndSession(winapi::TWMQueryEndSession& Message);
  void AppEventsException(QObject* Sender, const rtl::Exception& E);

  // Menu commands and the header picture.
  void mnuExitClick(QObject* Sender);
  void SelectJuzPara1Click(QObject* Sender);
  void ListAlternateChapterNames1Click(QObject* Sender);
  void MakeQuranicChapterVerseReference1Click(QObject* Sender);
  void Preferences1Click(QObject* Sender);
  void mnuAboutClick(QObject* Sender);
  void mnuWebSiteClick(QObject* Sender);
  void OrvaluneDirectNews1Click(QObject* Sender);
  void imgBismillah2Click(QObject* Sender);

  // Chapter display and navigation.
  void trvQuranChange(QObject* Sender, TTreeNode* Node);
  void ShowSelected();
  void SetBusy(TBusyState State);
  void DisableNavigation(bool Disable);
  void StatusBarDrawPanel(gui::TStatusBar* Sender, int Panel, QPainter& Canvas, const QRect& Rect);
  void SelectChapter(int32_t Chapter);
  void GoToVerse(int32_t Chapter, int32_t Verse);
  void btnGoClick(QObject* Sender);
  void spnChapKeyUp(QObject* Sender, uint16_t& Key, gui::TShiftState Shift);
  void spnVerseKeyUp(QObject* Sender, uint16_t& Key, gui::TShiftState Shift);
  void spnVerseChange(QObject* Sender);
  void BrowserBeforeNavigate2(QObject* Sender, const std::string& URL, bool& Cancel);
  void BrowserNavigateComplete2(QObject* Sender, const std::string& URL);
  // Bound to no event: they never run.
  void BrowserHotSpotClick(QObject* Sender, const std::string& URL, bool& Handled);
  void BrowserImageRequest(QObject* Sender, const std::string& URL, QIODevice*& Stream);

 private:
  void BuildLayout();
  void BuildMenu();
  void BuildTopStrip();
  void BuildNavigation();
  void BuildPageArea();
  void BuildSchemeImages();
  void BindEvents();
};

// The one main window; nullptr before it is created and once it is gone.
extern TfrmMain* frmMain;
