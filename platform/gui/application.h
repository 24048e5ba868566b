#pragma once
// The application object: owns the program's forms, runs the message loop and is the one place
// every exception that reaches the loop goes to.
//
//   gui::TQtApplication qt(argc, argv);      // the Qt application, first of all
//   gui::TApplication& app = gui::Application();
//   app.CreateForm(frmMsgDlg);               // any form may be created before Initialize
//   app.Initialize();
//   app.SetTitle("Brevanor 1.6");
//   app.CreateForm(frmMain);                 // the first form created this way is the main form
//   app.Run();                               // shows the main form, then the loop until Terminate
//
// Exceptions: handlers of forms, controls and timers run under CallHandled, and TQtApplication
// catches whatever still reaches Qt's event delivery; both hand the exception to
// HandleException, which calls OnException (or shows the message in a plain message box when no
// handler is assigned). The program carries on after each.
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/color.h"
#include "platform/gui/events.h"
#include "platform/gui/form.h"

namespace gui {


class TApplication : public QObject {
  Q_OBJECT

 public:
  // The new object becomes the current application (what Application() returns) until it is
  // destroyed; then the one before it is current again. A program has one; a test may make its
  // own for a clean slate.
  TApplication();
  // Destroys the forms it still owns, the last created first, each running its OnDestroy.
  ~TApplication() override;

  // Runs the initialisation procedures registered with AddInitProc, in the order registered.
  void Initialize();
  static void AddInitProc(std::function<void()> proc);

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // Creates a form of class T owned by the application: constructs it (the layout), stores it
  // in REFERENCE, runs its OnCreate (exceptions handled) and shows it when its layout says it is
  // visible from creation. The first form created this way becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T();
    AddForm(reference);
    FinishCreate(reference);
  }
  // Takes a form constructed elsewhere into the application's ownership.
  void AddForm(TForm* form);
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form (its OnShow runs before it becomes visible) and runs the message loop
  // until Terminate. A terminate asked for before Run still shows the main form once, handles
  // the pending messages once and then returns. Without a main form, or when the main form's
  // OnCreate raised, Run returns at once.
  void Run();
  // Asks the loop to end, and with it every loop that waits inside it: a modal form's loop
  // and each wait run by RunWait (a request of the HTTP client), so that the handler that waits
  // goes on, returns, and the program can end.
  void Terminate();
  // True once a terminate has been asked for, for the rest of the run.
  bool Terminated() const { return terminated_; }
  // True from a terminate until the loop it ends has ended (Run has returned): meanwhile a
  // modal form ends at once and RunWait does not wait. What the program does as it ends, after
  // the loop (a form's OnDestroy, and the error dialog of an exception it raises), is outside
  // that loop: it waits for its answer as usual, unless a new terminate is asked for.
  bool TerminatePending() const { return terminatePending_; }
  bool Running() const { return running_; }
  // Handles every pending message and returns.
  void ProcessMessages();
  // Runs LOOP, a nested message loop for a wait of a handler, until LOOP is quit or the
  // application is told to terminate. Returns false when a terminate is pending, before the
  // wait (the loop then does not run at all) or asked for during it; the waiting code then
  // gives up what it waited for.
  bool RunWait(QEventLoop& loop);

  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value) { showHint_ = value; }
  TColor HintColor() const { return hintColor_; }
  void SetHintColor(TColor color);

  // Every exception that reaches the application's handling.
  TExceptionEvent OnException;
  // Hands the exception being handled to OnException, or shows its message in a plain message
  // box. Call it only inside a catch block. An exception raised by the handler itself is shown
  // in a message box and goes no further.
  void HandleException(QObject* sender);
  // The message box shown without an OnException handler: the message, with a full stop added
  // when it does not end in one, under the application's title.
  void ShowException(const std::string& message);

 signals:
  // Emitted by Terminate; modal forms and RunWait end their loops on it.
  void terminating();

 private:
  void FinishCreate(TForm* form);

  std::string title_;
  std::vector<QPointer<TForm>> forms_;
  QPointer<TForm> mainForm_;
  TApplication* previous_ = nullptr;
  QEventLoop* loop_ = nullptr;
  bool terminated_ = false;
  bool terminatePending_ = false;
  bool running_ = false;
  bool showHint_ = true;
  TColor hintColor_ = clInfoBk;
};

// The current application object (made on first use when the program has made none).
TApplication& Application();

// Runs F; an exception it raises goes to the application's handling instead of on to Qt.
// Every event of a form, control or timer is raised through here: none runs once the form that
// holds SENDER is being destroyed (FormDestroying), as its handlers are that form's code.
template <class F>
void CallHandled(QObject* sender, F&& f) {
  if (FormDestroying(sender)) return;
  try {
    f();
  } catch (...) {
    Application().HandleException(sender);
  }
}

}  // namespace gui
