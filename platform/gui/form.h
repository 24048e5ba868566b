#pragma once
// The form base: a top-level window with the life-cycle events and modal results the program's
// windows expect.
//
// A form is written as a class deriving from TForm whose constructor builds the stored layout
// (components as members, pixel positions as stored) and binds its events; the application
// creates it with Application().CreateForm(frmX), which also runs OnCreate:
//
//   class TfrmHello : public gui::TForm {
//    public:
//     TfrmHello() {
//       SetBorderStyle(gui::bsDialog);
//       SetPosition(gui::poScreenCenter);
//       SetClientSize(300, 120);
//       btnOK = new gui::TButton(this);            // parented to the form
//       gui::SetBounds(btnOK, 112, 80, 75, 25);
//       btnOK->SetCaption("OK");
//       btnOK->SetModalResult(gui::mrOk);          // closes the modal form after OnClick
//       OnCreate = [this](QObject* s) { FormCreate(s); };
//     }
//     gui::TButton* btnOK;
//     void FormCreate(QObject*) { SetCaption("Hello"); }
//   };
//
// OnCreate, OnShow and OnDestroy run under the application's exception handling: an exception
// they raise goes to Application().OnException and the program carries on. OnShow runs each time
// the form goes from hidden to shown, before it becomes visible on the screen. OnDestroy runs
// in Free (and when the application destroys its forms), while the form is still whole: never
// delete a form directly.
//
// A form whose OnCreate raised was not made whole, so it is never used as if it had been: it is
// never shown (Show does nothing, ShowModal gives mrCancel at once), its OnShow and OnDestroy
// never run, and as the main form it ends the program instead of being shown (TApplication::Run).
//
// Once the form's delete has begun (after OnDestroy in Free; from TForm's destructor when a form
// is deleted otherwise), its controls, timers and menu items raise no event: their handlers are
// the form's code, whose parts are gone while QWidget's destructor hides the window (taking the
// focus from a field, whose focus-out may change its text) and deletes the controls. Controls
// raise their events through CallHandled, which asks FormDestroying; a control that raises one
// under its own handling asks FormDestroying itself.
//
// Sizes: Width/Height are the outer size, title bar and frame included, measured with the frame
// the window system reports, and with the frame of a classic desktop for the border style
// (NonClientWidth/Height) until it has reported one; ClientWidth/ClientHeight are the inside the
// controls are laid out in. An outer size or least outer size set before the window system has
// framed the form is made again with the frame it reports.
#include <QMargins>
#include <QWidget>
#include <string>

#include "platform/gui/color.h"
#include "platform/gui/events.h"

class QEventLoop;
class QTimer;

namespace gui {

// Modal results.
enum : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
};

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// Title-bar buttons, combined with |: the close box comes with the system menu.
enum : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnDestroy;

  // Runs OnCreate (exceptions handled), then shows the form when it is visible from creation.
  // Application().CreateForm calls it; call it yourself after constructing a form otherwise.
  void DoCreate();
  // True when OnCreate raised.
  bool CreateFailed() const { return createFailed_; }
  // Runs OnDestroy once (exceptions handled).
  void DoDestroy();
  // Runs OnDestroy and deletes the form.
  void Free();

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  void SetBorderIcons(unsigned icons);
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool value);
  void SetPosition(TPosition position) { position_ = position; }
  // The form shows itself at the end of DoCreate.
  void SetVisibleAtCreation(bool value) { visibleAtCreation_ = value; }

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width() + FrameSize().width(); }
  int Height() const { return height() + FrameSize().height(); }
  // The outer size: the client area gets it less the frame the window system reports, and less
  // NonClientWidth/Height until it has reported one, when the client area is sized again. Each
  // setter sets only the sizes it names: SetHeight keeps the client width.
  void SetOuterSize(int width, int height) { SetOuter(QSize(width, height)); }
  void SetWidth(int outer) { SetOuter(QSize(outer, -1)); }
  void SetHeight(int outer) { SetOuter(QSize(-1, outer)); }
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  // Sizes the client area; an outer size of the same dimension still waiting for the frame is
  // given up.
  void SetClientWidth(int w) { SetClient(QSize(w, -1)); }
  void SetClientHeight(int h) { SetClient(QSize(-1, h)); }
  void SetClientSize(int w, int h) { SetClient(QSize(w, h)); }
  // Space kept free inside the client area's edges when controls are aligned.
  void SetBorderWidth(int width);
  // The frame and title bar the outer size includes, for the current border style.
  int NonClientWidth() const;
  int NonClientHeight() const;
  // The least outer size of a sizeable form: the client area keeps at least this less the frame
  // the window system reports, and less NonClientWidth/Height until it has reported one.
  void SetMinOuterSize(int width, int height);

  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);

  // Makes the form visible, restores it when minimised, brings it to the front and activates
  // it.
  void Show();
  void Hide() { hide(); }
  // Like the close box: a modal form ends with mrCancel, the main form ends the program, any
  // other form hides.
  void Close() { close(); }

  // Shows the form modally and returns its modal result once it is not 0: a button with a
  // modal result sets it after its click, the close box sets mrCancel, a pending terminate
  // (TApplication::TerminatePending) ends the form with mrCancel. After the message loop has
  // ended, as the program ends, a modal form waits for its answer. The loop goes on handling
  // the program's other messages meanwhile.
  // A visible form cannot be made modal (EInvalidOperation).
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int value);
  bool Modal() const { return modal_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Enter clicks the form's default button, Escape its cancel button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // From here on the form's controls raise no event (FormDestroying).
  void MarkDestroying();
  void ApplyWindowFlags();
  void ApplyFixedSize();
  void ApplyMinOuterSize();
  // The setters of the outer and client sizes: a width or height below 0 is left as it is.
  void SetOuter(QSize outer);
  void SetClient(QSize client);
  // Sizes the client area for the outer size waiting for the frame; once the window system has
  // reported the frame it waits no more.
  void ApplyOuterSize();
  bool OuterSizeWaits() const { return outerSize_.width() >= 0 || outerSize_.height() >= 0; }
  void ResizeClient(int w, int h);
  // The frame the outer sizes count: the one the window system reported, else the classic one.
  QSize FrameSize() const;
  // Puts the form, its frame included, in the middle of the screen.
  void CentreOnScreen();
  // The frame the window system puts around the form: the last one it reported, or none yet.
  QMargins FrameMargins();
  // Asks for the frame until the window system reports it, when it is not known yet.
  void StartFrameWatch();
  // Once the window system reports the frame of the first showing, a centred form is centred
  // again and the outer size and the least size count that frame.
  void WatchFrame();
  // The form a modal showing belongs to: the active form, else the main form, when visible.
  TForm* ModalOwner() const;

  TColor color_ = clBtnFace;
  TBorderStyle borderStyle_ = bsSizeable;
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDesigned;
  bool stayOnTop_ = false;
  bool visibleAtCreation_ = false;
  bool createFailed_ = false;
  bool destroyed_ = false;
  bool modal_ = false;
  int modalResult_ = mrNone;
  QEventLoop* modalLoop_ = nullptr;
  QMargins knownFrame_;
  QSize minOuter_;
  // The outer width and height that wait for the frame; below 0 when none waits.
  QSize outerSize_{-1, -1};
  QTimer* frameWatch_ = nullptr;
  int frameWatchTicks_ = 0;
};

// The form that holds WIDGET (its top-level window), or nullptr.
TForm* GetParentForm(QWidget* widget);

// True when COMPONENT (a control, a timer, a menu item, a form) is, or lies within, a form whose
// delete has begun. Reads only what outlives the form's own parts, so it may be asked until the
// form's controls are gone.
bool FormDestroying(const QObject* component);

}  // namespace gui
