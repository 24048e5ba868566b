// The main window's stored layout: the menu, the top strip, the status bar, the scheme frame
// with the navigation panel and the chapter tree, the splitter and the page area.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/align.h"
#include "platform/gui/fonts.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/shape.h"
#include "platform/gui/spinedit.h"
#include "platform/gui/splitter.h"
#include "platform/gui/statusbar.h"
#include "library/browser/mavwebbrowser.h"
#include "library/controls/mavbutton.h"
#include "library/controls/mavmainmenustyle.h"
#include "library/controls/mavtreeview.h"
#include "library/controls/scheme.h"
#include "library/controls/schemepanel.h"
#include "library/controls/schemestore.h"
#include "library/controls/urllabel.h"
#include "reader/mainwindow.h"
#include "resources/images.h"

namespace {

constexpr int kOuterWidth = 802;
constexpr int kOuterHeight = 626;
// The client area the layout is stored for: the outer size less the classic sizeable frame and
// title bar. The window system's own frame resizes it once known, and the controls follow.
constexpr int kClientWidth = kOuterWidth - 8;
constexpr int kClientHeight = kOuterHeight - 27;

constexpr gui::TColor kTreeColor = 0x00E5E5E5;
constexpr gui::TColor kPageAreaColor = 0x00E0EBEB;

gui::TPanel* MakePanel(QWidget* parent, gui::TAlign align, int size, gui::TColor color) {
  auto* panel = new gui::TPanel(parent);
  panel->SetBevelOuter(gui::bvNone);
  panel->SetColor(color);
  if (align == gui::alTop || align == gui::alBottom)
    gui::SetBounds(panel, 0, 0, parent->width(), size);
  else
    gui::SetBounds(panel, 0, 0, size, parent->height());
  gui::SetAlign(panel, align);
  return panel;
}

gui::TLabel* MakeLabel(QWidget* parent, int left, int top, const std::string& caption,
                       gui::TColor color, const QFont& font) {
  auto* label = new gui::TLabel(parent);
  label->SetFont(font);
  label->SetFontColor(color);
  label->SetCaption(caption);
  gui::SetBounds(label, left, top, label->width(), label->height());
  return label;
}

gui::TSpinEdit* MakeSpin(QWidget* parent, int left, int max) {
  auto* spin = new gui::TSpinEdit(parent);
  gui::SetBounds(spin, left, 18, 57, 22);
  spin->SetMinValue(1);
  spin->SetMaxValue(max);
  spin->SetValue(1);
  return spin;
}

gui::TImage* MakeHiddenImage(QWidget* parent, const QString& path) {
  auto* image = new gui::TImage(parent);
  image->SetPicture(QPixmap(path));
  gui::SetBounds(image, 0, 0, image->Picture().width(), image->Picture().height());
  image->hide();
  return image;
}

}  // namespace

void TfrmMain::BuildLayout() {
  SetCaption("Brevanor 1.6");
  SetPosition(gui::poScreenCenter);
  SetColor(gui::clBlack);
  setFont(gui::FontOfSize("MS Sans Serif", 8));
  SetOuterSize(kOuterWidth, kOuterHeight);
  SetMinOuterSize(620, 400);

  // The scheme comes first: every scheme panel of the program paints from it.
  // The store holds the Green wallpaper from its creation, so that every panel of the scheme
  // (the splash's strip too, painted before the settings are applied) shows it from its first
  // paint; applying the settings replaces it.
  SchemeStore = new TepSchemeStore(this);
  SchemeStore->SetWallPaper(QImage(ImagePath("imgSchmGreen")));
  Scheme = new TepScheme(this);
  Scheme->SetSchemeStore(SchemeStore);

  BuildMenu();
  BuildTopStrip();

  StatusBar = new gui::TStatusBar(this);
  gui::SetBounds(StatusBar, 0, kClientHeight - 20, kClientWidth, 20);
  StatusBar->AddPanel(18, gui::psOwnerDraw);
  StatusBar->AddPanel(50);

  spnlMain = new TepSchemePanel(this);
  spnlMain->SetScheme(Scheme);
  spnlMain->SetBevelOuter(gui::bvNone);
  spnlMain->SetBorderWidth(4);
  gui::SetAlign(spnlMain, gui::alClient);

  // A single black frame inside the 2-pixel border: 3 black pixels all round.
  pnlMain = MakePanel(spnlMain, gui::alClient, 0, gui::clBlack);
  pnlMain->SetBorderWidth(3);

  BuildNavigation();
  Splitter1 = new gui::TSplitter(pnlMain);
  gui::SetBounds(Splitter1, pnlLeft->width(), 0, 9, pnlMain->height());
  Splitter1->SetColor(gui::clBlack);
  gui::SetAlign(Splitter1, gui::alLeft);
  BuildPageArea();

  imglMain = new gui::TImageList(this);
  for (const QPixmap& image : ImageList("imglMain")) imglMain->Add(image.toImage());
  imglStatus = new gui::TImageList(this);
  for (const QPixmap& image : ImageList("imglStatus")) imglStatus->Add(image.toImage());
  trvQuran->SetImages(ImageList("imglMain"));

  tmrStartUp = new gui::TTimer(this);
  tmrStartUp->SetEnabled(false);
  tmrStartUp->SetInterval(3000);
  tmrStartUp2 = new gui::TTimer(this);
  tmrStartUp2->SetEnabled(false);
  tmrStartUp2->SetInterval(300);

  EndSessionQuery = new winapi::TEndSessionQuery(this);
}

void TfrmMain::BuildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setNativeMenuBar(false);
  // The bar itself has the platform's menu colours, not the black of the form.
  QPalette bar = MainMenu1->palette();
  bar.setColor(QPalette::Window, gui::ToQColor(gui::clMenu));
  bar.setColor(QPalette::Button, gui::ToQColor(gui::clMenu));
  bar.setColor(QPalette::WindowText, gui::ToQColor(gui::clMenuText));
  bar.setColor(QPalette::ButtonText, gui::ToQColor(gui::clMenuText));
  MainMenu1->setPalette(bar);
  MainMenu1->setAutoFillBackground(true);
  File1 = MainMenu1->addMenu("&File");
  mnuExit = File1->addAction("Exit Brevanor");
  mnuiTools = MainMenu1->addMenu("&Tools");
  SelectJuzPara1 = mnuiTools->addAction("Select Juz/Para");
  ListAlternateChapterNames1 = mnuiTools->addAction("List Alternate Chapter Names");
  MakeQuranicChapterVerseReference1 = mnuiTools->addAction("Make Qur'anic Chapter/Verse Reference");
  mnuiOptions = MainMenu1->addMenu("&Options");
  Preferences1 = mnuiOptions->addAction("Preferences");
  AboutthisProgram1 = MainMenu1->addMenu("&About");
  mnuAbout = AboutthisProgram1->addAction("About Brevanor");
  mnuWebSite = AboutthisProgram1->addAction("Visit the Brevanor Web Site");
  N1 = AboutthisProgram1->addSeparator();
  OrvaluneDirectNews1 = AboutthisProgram1->addAction("Orvalune Direct (News)");
  gui::SetBounds(MainMenu1, 0, 0, kClientWidth, MainMenu1->sizeHint().height());
  gui::SetAlign(MainMenu1, gui::alTop);

  // Black menus, white text, silver disabled text and separators, a grey selection bar, thin
  // separators and the left stripe.
  MavMainMenuStyle1 = new TMavMainMenuStyle(this);
  MavMainMenuStyle1->SetBackColor(gui::clBlack);
  MavMainMenuStyle1->SetFontColor(gui::clWhite);
  MavMainMenuStyle1->SetBarFontColor(gui::clWhite);
  MavMainMenuStyle1->SetDisabledFontColor(gui::clSilver);
  MavMainMenuStyle1->SetSeperatorColor(gui::clSilver);
  MavMainMenuStyle1->SetBarColor(gui::clGray);
  MavMainMenuStyle1->SetShowSelectBar(true);
  MavMainMenuStyle1->SetThickSeperator(false);
  MavMainMenuStyle1->SetLeftStripe(true);
}

void TfrmMain::BuildTopStrip() {
  pnlTopLine = MakePanel(this, gui::alTop, 2, gui::clBtnFace);
  pnlTopLine->SetBevelOuter(gui::bvLowered);

  pnlTop = MakePanel(this, gui::alTop, 43, gui::clBlack);
  Label1 = MakeLabel(pnlTop, 4, 4, "THE HOLY QUR'AN  [English Translation by Marvendi]", gui::clWhite,
                     gui::FontOfSize("Verdana", 8, gui::fsBold));
  Label4 = MakeLabel(pnlTop, 4, 20, "Reader software written and kept by the Brevanor project",
                     gui::clSilver, gui::FontOfSize("Verdana", 8));

  imgBismillah2 = new gui::TImage(pnlTop);
  imgBismillah2->SetPicture(QPixmap(ImagePath("imgBismillah2")));
  gui::SetBounds(imgBismillah2, kClientWidth - 121 - 4, 2, 121, 24);
  gui::SetAnchors(imgBismillah2, gui::akTop | gui::akRight);

  lblURLOrvalune = new TMavURLLabel(pnlTop);
  lblURLOrvalune->SetLabelFont({gui::FontOfSize("Verdana", 8, gui::fsBold), gui::clSilver});
  lblURLOrvalune->SetHighlightFont(
      {gui::FontOfSize("Verdana", 8, gui::fsBold | gui::fsUnderline), gui::clWhite});
  lblURLOrvalune->SetURLType(utHTTP);
  lblURLOrvalune->SetURL(SiteAddress());
  lblURLOrvalune->SetCaption(SiteAddress());
  gui::SetBounds(lblURLOrvalune, kClientWidth - 4 - lblURLOrvalune->width(), 27,
                 lblURLOrvalune->width(), lblURLOrvalune->height());
  gui::SetAnchors(lblURLOrvalune, gui::akRight | gui::akBottom);

  Shape1 = new gui::TShape(this);
  Shape1->SetBrushColor(gui::clWhite);
  Shape1->SetPenColor(gui::clWhite);
  gui::SetBounds(Shape1, 0, 0, kClientWidth, 1);
  gui::SetAlign(Shape1, gui::alTop);
}

void TfrmMain::BuildNavigation() {
  pnlLeft = MakePanel(pnlMain, gui::alLeft, 199, gui::clBlack);

  pnlNav = MakePanel(pnlLeft, gui::alTop, 44, gui::clBlack);
  Label2 = MakeLabel(pnlNav, 4, 2, "Jump to Chapter - Verse", gui::clWhite, font());
  spnChap = MakeSpin(pnlNav, 4, 114);
  spnVerse = MakeSpin(pnlNav, 65, 286);
  btnGo = new TMavButton(pnlNav);
  gui::SetBounds(btnGo, 128, 17, 61, 24);
  btnGo->SetCaption("Go");
  btnGo->SetDefault(true);
  btnGo->setToolTip("Goto Chapter, Verse");
  btnGo->SetBorderColor(gui::clSilver);
  btnGo->SetBorderColorHighl(gui::clWhite);
  btnGo->SetBorderColorShadw(gui::clGray);
  btnGo->SetHighlightColor(gui::clWhite);
  btnGo->SetHotTrack(true);

  trvQuran = new TMavTreeView(pnlLeft);
  trvQuran->SetColor(kTreeColor);
  trvQuran->setFont(gui::FontOfSize("Verdana", 8));
  trvQuran->SetIndent(19);
  trvQuran->SetDisabledTextColor(gui::clBlack);
  trvQuran->SetHotTrackColor(gui::clBlack);
  trvQuran->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gui::SetAlign(trvQuran, gui::alClient);
}

void TfrmMain::BuildPageArea() {
  pnlRight = MakePanel(pnlMain, gui::alClient, 0, kPageAreaColor);
  // The splitter leaves the page area 540 pixels; a narrower window narrows it all the same.
  gui::SetMinConstraints(pnlRight, 540, 0);

  spnlName = new TepSchemePanel(pnlRight);
  spnlName->SetScheme(Scheme);
  spnlName->SetBevelOuter(gui::bvNone);
  spnlName->SetBorderWidth(6);
  gui::SetBounds(spnlName, 0, 0, pnlRight->width(), 45);
  gui::SetAlign(spnlName, gui::alTop);
  const QFont titleFont = gui::FontOfSize("Verdana", 8, gui::fsBold);
  lblChapter = MakeLabel(spnlName, 8, 4, "lblChapter", gui::clWhite, titleFont);
  lblVerseCount = MakeLabel(spnlName, 8, 20, "lblVerseCount", gui::clWhite, titleFont);
  BuildSchemeImages();

  Browser = new TMavWebBrowser(pnlRight);
  // The view has no frame of its own, and a narrow page margin: the chapter pages' header
  // (492 pixels wide beside the 42-pixel reference column) then fits the stored width without
  // a horizontal scroll bar.
  Browser->setFrameShape(QFrame::NoFrame);
  Browser->document()->setDocumentMargin(2);
  gui::SetAlign(Browser, gui::alClient);
}

void TfrmMain::BuildSchemeImages() {
  imgSchmGreen = MakeHiddenImage(spnlName, ImagePath("imgSchmGreen"));
  imgSchmGold = MakeHiddenImage(spnlName, ImagePath("imgSchmGold"));
  imgSchmAqua = MakeHiddenImage(spnlName, ImagePath("imgSchmAqua"));
  imgSchmBlue = MakeHiddenImage(spnlName, ImagePath("imgSchmBlue"));
  imgSchmPurple = MakeHiddenImage(spnlName, ImagePath("imgSchmPurple"));
  imgSchmSilver = MakeHiddenImage(spnlName, ImagePath("imgSchmSilver"));
  imgHdrGreen = MakeHiddenImage(spnlName, HeaderImagePath("HDR_GREEN"));
  imgHdrGold = MakeHiddenImage(spnlName, HeaderImagePath("HDR_GOLD"));
  imgHdrAqua = MakeHiddenImage(spnlName, HeaderImagePath("HDR_AQUA"));
  imgHdrBlue = MakeHiddenImage(spnlName, HeaderImagePath("HDR_BLUE"));
  imgHdrPurple = MakeHiddenImage(spnlName, HeaderImagePath("HDR_PURPLE"));
  imgHdrSilver = MakeHiddenImage(spnlName, HeaderImagePath("HDR_SILVER"));
}
