#pragma once
// The "Orvalune Direct" window: the latest news of the data service and its list of web sites
// in a tree, refreshed every five minutes from the window's creation, shown or not. A click on
// an entry opens its address in the web browser.
//
// For the main window: ShowIfOnline at start-up, Show from the menu, ShowAtStartUp and
// OnStartUpChange for the start-up choice, SetHotTrackColor and SetTitleScheme for the colours.
#include <QCloseEvent>
#include <QRect>
#include <functional>
#include <memory>

#include "platform/gui/checkbox.h"
#include "platform/gui/form.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/label.h"
#include "platform/gui/panel.h"
#include "platform/gui/statusbar.h"
#include "platform/gui/timer.h"
#include "library/controls/mavbutton.h"
#include "library/controls/mavtreeview.h"
#include "library/controls/schemepanel.h"
#include "reader/news/newsmanager.h"

class TepScheme;
class TfrmNews;

using TStartUpChangeEvent = std::function<void(TfrmNews* Sender, bool Value)>;

class TfrmNews : public gui::TForm {
  Q_OBJECT

 public:
  TfrmNews();

  gui::TPanel* pnlTop;
  TepSchemePanel* spnlName;
  gui::TLabel* lblWinName;
  gui::TPanel* Panel2;
  TMavButton* btnUpdate;
  gui::TCheckBox* chkStartUp;
  TMavTreeView* trvNews;
  gui::TStatusBar* StatusBar;
  gui::TImageList* imlNews;
  gui::TTimer* tmrNewsUpdate;

  // The start-up choice the box shows each time the window is shown.
  bool ShowAtStartUp = false;
  // Told of the start-up choice when the box changes and when the window closes.
  TStartUpChangeEvent OnStartUpChange;

  // Shows the window and updates it when the data service answers; otherwise does nothing. An
  // update that fails is shown by the application's error handling, and the window is brought
  // to the front again after it.
  void ShowIfOnline();
  void SetHotTrackColor(gui::TColor Color);
  void SetTitleScheme(TepScheme* Scheme);

  void FormCreate(QObject* Sender);
  void FormDestroy(QObject* Sender);
  void FormShow(QObject* Sender);
  void FormClose(QObject* Sender);
  void chkStartUpClick(QObject* Sender);
  // The update: fetches both lists and shows them. Ignored while an update is running.
  void btnUpdateClick(QObject* Sender);
  void tmrNewsUpdateTimer(QObject* Sender);
  void trvNewsClick(QObject* Sender);
  void StatusBarDrawPanel(gui::TStatusBar* Bar, int Panel, QPainter& Canvas, const QRect& Rect);

 protected:
  // Closing hides the window (the form's default) after FormClose.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();

  std::unique_ptr<TNewsManager> manager_;
  // Set while an update waits for its replies, during which timers and clicks are handled.
  bool updating_ = false;
};

// The news window, made once by the program block.
extern TfrmNews* frmNews;
