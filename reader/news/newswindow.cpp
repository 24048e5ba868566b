/*
 * Builds the news window, ties its controls to their handlers and runs the updates that fill the
 * tree. The button, the timer and ShowIfOnline all go through btnUpdateClick, so its one guard
 * covers the three. Updates work only between FormCreate, which makes the manager, and
 * FormDestroy, which drops it. A click in the tree hands the entry's data to the manager, which
 * finds the address. ShowAtStartUp holds the start-up choice: the check box takes it over on
 * showing and writes it back when clicked.
 */
#include "reader/news/newswindow.h"

#include <QPainter>

#include "platform/gui/align.h"
#include "platform/gui/application.h"
#include "platform/gui/fonts.h"
#include "library/controls/scheme.h"
#include "reader/news/dataservice.h"
#include "resources/images.h"

TfrmNews* frmNews = nullptr;

namespace {

constexpr int OuterWidth = 440;
constexpr int OuterHeight = 280;
constexpr int UpdateInterval = 300000;  // five minutes
constexpr int NewsItemsWanted = 3;
constexpr gui::TColor TreeColour = 0xE5E5E5;

// Clears a flag when the scope ends, however it ends.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = false; }
  // A copy would clear the flag at its own end while the first scope was still running.
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// BuildLayout comes first because the handlers are stored in controls it creates. The manager is
// made later, in FormCreate; an update asked for before that returns at once.
TfrmNews::TfrmNews() {
  BuildLayout();
  OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](QObject* Sender) { FormDestroy(Sender); };
  OnShow = [this](QObject* Sender) { FormShow(Sender); };
  btnUpdate->OnClick = [this](QObject* Sender) { btnUpdateClick(Sender); };
  chkStartUp->OnClick = [this](QObject* Sender) { chkStartUpClick(Sender); };
  trvNews->OnClick = [this](QObject* Sender) { trvNewsClick(Sender); };
  tmrNewsUpdate->OnTimer = [this](QObject* Sender) { tmrNewsUpdateTimer(Sender); };
  StatusBar->OnDrawPanel = [this](gui::TStatusBar* Bar, int Panel, QPainter& Canvas,
                                  const QRect& Rect) {
    StatusBarDrawPanel(Bar, Panel, Canvas, Rect);
  };
}

// The bands at the top stack by height: 4 + 16 puts Panel2 at 20, and its 40 pixels let the tree
// begin at 60.
void TfrmNews::BuildLayout() {
  SetCaption("Orvalune Direct");
  SetBorderStyle(gui::bsSizeable);
  SetBorderIcons(gui::biSystemMenu);
  // Its outer size is also its least size.
  SetOuterSize(OuterWidth, OuterHeight);
  SetMinOuterSize(OuterWidth, OuterHeight);
  SetPosition(gui::poScreenCenter);
  SetColor(gui::clBtnFace);
  setFont(gui::FontOfSize("MS Sans Serif", 8));

  pnlTop = new gui::TPanel(this);
  gui::SetBounds(pnlTop, 0, 0, ClientWidth(), 4);
  gui::SetAlign(pnlTop, gui::alTop);
  pnlTop->SetColor(gui::clBlack);
  pnlTop->SetBevelOuter(gui::bvNone);

  spnlName = new TepSchemePanel(this);
  gui::SetBounds(spnlName, 0, 4, ClientWidth(), 16);
  gui::SetAlign(spnlName, gui::alTop);
  spnlName->SetBorderWidth(6);
  lblWinName = new gui::TLabel(spnlName);
  lblWinName->SetFont(gui::FontOfSize("Verdana", 8, gui::fsBold));
  lblWinName->SetFontColor(gui::clWhite);
  gui::SetBounds(lblWinName, 8, 0, 0, 0);
  lblWinName->SetCaption("Orvalune Direct - Latest Project and Software Updates News");

  Panel2 = new gui::TPanel(this);
  gui::SetBounds(Panel2, 0, 20, ClientWidth(), 40);
  gui::SetAlign(Panel2, gui::alTop);
  Panel2->SetColor(gui::clBlack);

  btnUpdate = new TMavButton(Panel2);
  gui::SetBounds(btnUpdate, 8, 8, 61, 25);
  btnUpdate->SetCaption("Update");
  btnUpdate->setFont(gui::FontOfSize("MS Sans Serif", 8));
  btnUpdate->SetBorderColor(gui::clSilver);
  btnUpdate->SetBorderColorHighl(gui::clWhite);
  btnUpdate->SetBorderColorShadw(gui::clGray);
  btnUpdate->SetHighlightColor(gui::clWhite);
  btnUpdate->SetHotTrack(true);

  chkStartUp = new gui::TCheckBox(Panel2);
  gui::SetBounds(chkStartUp, 76, 15, 325, 17);
  gui::SetAnchors(chkStartUp, gui::akLeft | gui::akBottom);
  chkStartUp->SetCaption("In Future, Show News at startup, if connection found");
  chkStartUp->setFont(gui::FontOfSize("Verdana", 8));
  chkStartUp->SetFontColor(gui::clWhite);
  chkStartUp->SetChecked(true);

  // The status bar takes the bottom before the tree takes the rest.
  StatusBar = new gui::TStatusBar(this);

  imlNews = new gui::TImageList(this);
  // The order of the images matters, since the TNewsImage values index them through the copy
  // handed to the tree below.
  for (const QPixmap& image : ImageList("imlNews")) imlNews->Add(image.toImage());

  trvNews = new TMavTreeView(this);
  gui::SetAlign(trvNews, gui::alClient);
  trvNews->SetColor(TreeColour);
  trvNews->setFont(gui::FontOfSize("Verdana", 8));
  std::vector<QPixmap> images;
  for (int i = 0; i < imlNews->Count(); ++i) {
    QImage image;
    imlNews->GetBitmap(i, image);
    images.push_back(QPixmap::fromImage(image));
  }
  trvNews->SetImages(std::move(images));
  trvNews->SetIndent(19);
  // OpenItem finds a site by its entry's caption, so a caption edited in place would no longer
  // lead to its anchor.
  trvNews->setEditTriggers(QAbstractItemView::NoEditTriggers);
  trvNews->SetDisabledTextColor(gui::clBlack);
  trvNews->SetHotTrackColor(gui::clGreen);

  tmrNewsUpdate = new gui::TTimer(this);
  tmrNewsUpdate->SetInterval(UpdateInterval);
}

void TfrmNews::ShowIfOnline() {
  if (!IsOnline()) return;
  // Shown before the update, so the window is already up while the requests run and stays up if
  // one of them raises.
  Show();
  try {
    btnUpdateClick(this);
  } catch (...) {
    gui::Application().HandleException(this);
    // The error box belongs to the main window, which comes up with it and, once the box is
    // closed, would cover this smaller window.
    if (isVisible()) Show();
  }
}

void TfrmNews::SetHotTrackColor(gui::TColor Color) { trvNews->SetHotTrackColor(Color); }

void TfrmNews::SetTitleScheme(TepScheme* Scheme) {
  spnlName->SetScheme(Scheme);
  spnlName->repaint();
}

void TfrmNews::FormCreate(QObject*) {
  manager_ = std::make_unique<TNewsManager>();
  NewsManager = manager_.get();
}

void TfrmNews::FormDestroy(QObject*) {
  // The global is cleared before the manager is destroyed, so it does not point at a deleted
  // object, and only if it still names this window's manager.
  if (NewsManager == manager_.get()) NewsManager = nullptr;
  manager_.reset();
}

// Replaces the checked state BuildLayout gave the box with the current choice.
void TfrmNews::FormShow(QObject*) { chkStartUp->SetChecked(ShowAtStartUp); }

void TfrmNews::FormClose(QObject*) {
  // A closed window makes no more timed requests; the next update turns the timer on again.
  tmrNewsUpdate->SetEnabled(false);
  if (OnStartUpChange) OnStartUpChange(this, ShowAtStartUp);
}

void TfrmNews::closeEvent(QCloseEvent* event) {
  gui::CallHandled(this, [this] { FormClose(this); });
  gui::TForm::closeEvent(event);
}

void TfrmNews::chkStartUpClick(QObject*) {
  ShowAtStartUp = chkStartUp->Checked();
  if (OnStartUpChange) OnStartUpChange(this, ShowAtStartUp);
}

void TfrmNews::btnUpdateClick(QObject*) {
  // The requests let the timer and the button run meanwhile; a second update then would empty
  // the lists the first one is filling.
  if (updating_ || manager_ == nullptr) return;
  // The flag must also fall when a fetch raises, for example EListError on a short reply;
  // otherwise later updates would be ignored.
  const TFlagScope updating(updating_);
  // Started before the requests, so an update that fails is still tried again at the next tick.
  if (!tmrNewsUpdate->Enabled()) tmrNewsUpdate->SetEnabled(true);
  manager_->FetchNews(NewsScriptURL(), NewsItemsWanted);
  manager_->FetchSites(SitesScriptURL());
  // Reached only when neither fetch raised; otherwise the tree keeps the entries it had. The
  // status it looks at here is that of the sites request.
  manager_->FillTree(trvNews);
}

void TfrmNews::tmrNewsUpdateTimer(QObject* Sender) { btnUpdateClick(Sender); }

void TfrmNews::trvNewsClick(QObject*) {
  const TTreeNode* node = trvNews->Selected();
  // Data 0 belongs to the failure entry and to news items whose identifier was no integer, so
  // clicking those opens nothing.
  if (node != nullptr && node->Data() != 0 && manager_ != nullptr) manager_->OpenItem(node->Data());
}

// The text's left edge is 4 plus, for each panel before this one, its width and a gap of 2: after
// panels of 50 and 60 it is 4 + 52 + 62 = 118.
void TfrmNews::StatusBarDrawPanel(gui::TStatusBar* Bar, int Panel, QPainter& Canvas, const QRect&) {
  int x = 4;
  for (int i = 0; i < Panel; ++i) x += Bar->Panel(i).Width + 2;
  const QFontMetrics metrics(Bar->font());
  Canvas.setFont(Bar->font());
  Canvas.setPen(gui::ToQColor(gui::clWhite));
  Canvas.setBackgroundMode(Qt::OpaqueMode);
  Canvas.setBackground(gui::ToQColor(Bar->Color()));
  // drawText takes the baseline, so adding the ascent puts the top of the text at 3.
  Canvas.drawText(x, 3 + metrics.ascent(), QString::fromStdString(Bar->Panel(Panel).Text));
}
