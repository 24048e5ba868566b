#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/rtl/exceptions.h"
#include "platform/winapi/messagebox.h"

namespace {

// Records every exception that reaches the application.
struct ExceptionLog {
  std::vector<std::string> messages;
  void Attach(gui::TApplication& app) {
    app.OnException = [this](QObject*, const rtl::Exception& e) { messages.push_back(e.Message()); };
  }
};

// Runs the application's loop; false when it had not ended by itself after 2 s and was ended
// then, so that a loop that does not end fails the test instead of hanging it.
bool RunEndsByItself(gui::TApplication& app) {
  bool watchdogFired = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] { watchdogFired = true; app.Terminate(); });
  watchdog.start(2000);
  app.Run();
  return !watchdogFired;
}

class TPlainForm : public gui::TForm {
 public:
  TPlainForm() {
    OnShow = [this](QObject*) {
      ++shows;
      if (throwOnShow) throw rtl::ERangeError();
    };
    OnDestroy = [this](QObject*) { destroyed = true; };
  }
  int shows = 0;
  bool throwOnShow = false;
  bool destroyed = false;
};

// A form whose create handler stops half way, before it has made what its other handlers use.
class TThrowingForm : public TPlainForm {
 public:
  TThrowingForm() {
    OnCreate = [this](QObject*) {
      ++creates;
      throw rtl::EConvertError("create failed");
    };
  }
  int creates = 0;
};

}  // namespace

TEST(Application, ExceptionsOfCreateAndShowHandlersGoToTheEventAndTheProgramCarriesOn) {
  gui::TApplication app;
  ExceptionLog log;
  log.Attach(app);
  TPlainForm* form = nullptr;
  app.CreateForm(form);
  TThrowingForm* failed = nullptr;
  app.CreateForm(failed);
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->creates, 1);
  EXPECT_EQ(app.MainForm(), form);
  form->throwOnShow = true;
  // The loop keeps running after the show handler's error: a later timer still ends it.
  QTimer::singleShot(0, &app, [&app] { app.Terminate(); });
  app.Run();
  EXPECT_EQ(form->shows, 1);
  EXPECT_EQ(log.messages, (std::vector<std::string>{"create failed", "Range check error"}));
}

// A form whose create handler raised is never used as if it had been created: whatever asks
// for it to be shown, it stays hidden and none of its later handlers runs.
TEST(Application, FormWhoseCreateHandlerRaisedIsNeitherShownNorDestroyedByItsHandlers) {
  ExceptionLog log;
  bool destroyed = false;
  {
    gui::TApplication app;
    log.Attach(app);
    TPlainForm* main = nullptr;
    app.CreateForm(main);
    TThrowingForm* form = nullptr;
    app.CreateForm(form);
    EXPECT_TRUE(form->CreateFailed());
    EXPECT_FALSE(main->CreateFailed());
    form->Show();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->ShowModal(), gui::mrCancel);  // at once, not waiting for a result
    EXPECT_FALSE(form->isVisible());
    form->show();  // shown past the form's own calls: still no show handler
    EXPECT_EQ(form->shows, 0);
    form->OnDestroy = [&](QObject*) { destroyed = true; };
  }
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(log.messages, std::vector<std::string>{"create failed"});
}

TEST(Application, MainFormWhoseCreateHandlerRaisedEndsTheRunUnshown) {
  bool destroyed = false;
  int shows = -1;
  {
    gui::TApplication app;
    ExceptionLog log;
    log.Attach(app);
    TThrowingForm* main = nullptr;
    app.CreateForm(main);
    EXPECT_EQ(app.MainForm(), main);
    EXPECT_TRUE(RunEndsByItself(app));
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(log.messages, std::vector<std::string>{"create failed"});
    main->OnDestroy = [&](QObject*) { destroyed = true; };
    shows = main->shows;
  }
  EXPECT_EQ(shows, 0);
  EXPECT_FALSE(destroyed);
}

TEST(Application, ExceptionInAQtEventReachesTheEventThroughNotify) {
  gui::TApplication app;
  ExceptionLog log;
  log.Attach(app);
  TPlainForm* form = nullptr;
  app.CreateForm(form);
  int after = 0;
  QTimer::singleShot(0, &app, [] { throw rtl::EIntOverflow(); });
  QTimer::singleShot(5, &app, [&] {
    ++after;
    app.Terminate();
  });
  app.Run();
  EXPECT_EQ(log.messages, std::vector<std::string>{"Integer overflow"});
  EXPECT_EQ(after, 1);
}

TEST(Application, WithoutHandlerTheMessageGoesToAPlainMessageBox) {
  gui::TApplication app;
  app.SetTitle("Title");
  std::vector<std::string> shown;
  winapi::SetMessageBoxHook([&](const std::string& text, const std::string& caption, unsigned) {
    shown.push_back(caption + ": " + text);
    return winapi::IDOK;
  });
  gui::CallHandled(nullptr, [] { throw rtl::EConvertError("bad number"); });
  gui::CallHandled(nullptr, [] { throw rtl::Exception("ends in a stop."); });
  // A handler that fails itself: its error is shown instead.
  app.OnException = [](QObject*, const rtl::Exception&) { throw rtl::Exception("handler broke"); };
  gui::CallHandled(nullptr, [] { throw rtl::Exception("first"); });
  winapi::SetMessageBoxHook(nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{"Title: bad number.", "Title: ends in a stop.",
                                             "Title: handler broke."}));
}

TEST(Application, TerminateBeforeRunShowsTheMainFormOnceThenEnds) {
  gui::TApplication app;
  TPlainForm* main = nullptr;
  TPlainForm* second = nullptr;
  app.CreateForm(main);
  app.CreateForm(second);
  EXPECT_EQ(app.MainForm(), main);
  app.Terminate();
  EXPECT_TRUE(RunEndsByItself(app));
  EXPECT_EQ(main->shows, 1);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(second->shows, 0);
}

TEST(Application, DestroysItsFormsRunningTheirDestroyHandlers) {
  bool firstDestroyed = false;
  QPointer<TPlainForm> watch;
  {
    gui::TApplication app;
    TPlainForm* form = nullptr;
    app.CreateForm(form);
    watch = form;
    form->OnDestroy = [&](QObject*) { firstDestroyed = true; };
  }
  EXPECT_TRUE(firstDestroyed);
  EXPECT_TRUE(watch.isNull());
}

TEST(Application, FormVisibleFromCreationShowsAfterItsCreateHandler) {
  gui::TApplication app;
  struct TSplash : gui::TForm {
    TSplash() {
      SetVisibleAtCreation(true);
      SetStayOnTop(true);
      OnCreate = [this](QObject*) { order += "create "; };
      OnShow = [this](QObject*) {
        const bool onScreen = windowHandle() && windowHandle()->isVisible();
        order += onScreen ? "show-on-screen " : "show ";
      };
    }
    std::string order;
  };
  TSplash* splash = nullptr;
  app.CreateForm(splash);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
  // The show handler runs before the window is on the screen.
  EXPECT_EQ(splash->order, "create show ");
}

TEST(Application, ClosingTheMainFormEndsTheLoop) {
  gui::TApplication app;
  TPlainForm* main = nullptr;
  app.CreateForm(main);
  QTimer::singleShot(0, main, [main] { main->Close(); });
  EXPECT_TRUE(RunEndsByItself(app));
  EXPECT_TRUE(app.Terminated());
  EXPECT_FALSE(main->isVisible());
}

TEST(Application, RunWaitEndsWithItsLoopOrWithTerminate) {
  gui::TApplication app;
  {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    EXPECT_TRUE(app.RunWait(loop));
  }
  // Two waits, one inside the other: Terminate ends both, the inner one first.
  std::vector<std::string> ended;
  QEventLoop outer;
  QTimer::singleShot(10, &outer, [&] {
    QEventLoop inner;
    QTimer::singleShot(10, &inner, [&] { app.Terminate(); });
    ended.push_back(app.RunWait(inner) ? "inner quit" : "inner terminated");
  });
  bool watchdogFired = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    watchdogFired = true;
    outer.quit();
  });
  watchdog.start(2000);
  ended.push_back(app.RunWait(outer) ? "outer quit" : "outer terminated");
  EXPECT_FALSE(watchdogFired);
  EXPECT_EQ(ended, (std::vector<std::string>{"inner terminated", "outer terminated"}));
  // Once terminated, a wait does not begin.
  QEventLoop later;
  QTimer::singleShot(0, &later, [&] {
    ended.push_back("later ran");
    later.quit();
  });
  EXPECT_FALSE(app.RunWait(later));
  EXPECT_EQ(ended.size(), 2u);
  watchdog.stop();
}

// A terminate ends the modal forms and waits inside the loop it ends. Once that loop has
// ended, what the program does as it ends (a form's OnDestroy showing an error) is outside it:
// a modal form then waits for its answer, and only a new terminate ends it.
TEST(Application, AfterTheLoopHasEndedAModalFormAndAWaitRunUntilAnsweredOrTerminatedAnew) {
  struct Case {
    const char* when;
    bool loopRan;          // the terminate has ended the loop
    bool terminateDuring;  // a new terminate comes while the form is up
    int result;
    bool waitCompletes;
  } cases[] = {
      {"terminate asked, loop not run yet", false, false, gui::mrCancel, false},
      {"after the loop has ended", true, false, gui::mrOk, true},
      {"after the loop, a new terminate", true, true, gui::mrCancel, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    gui::TApplication app;
    TPlainForm* main = nullptr;
    app.CreateForm(main);
    app.Terminate();
    if (c.loopRan) {
      ASSERT_TRUE(RunEndsByItself(app));
    }
    EXPECT_EQ(app.TerminatePending(), !c.loopRan);
    EXPECT_TRUE(app.Terminated());

    TPlainForm dlg;
    bool answered = false;
    // The answer, or the new terminate, comes from inside the modal loop; a form that ends at
    // once never gets it.
    auto answer = [&] {
      answered = true;
      if (c.terminateDuring)
        app.Terminate();
      else
        dlg.SetModalResult(gui::mrOk);
    };
    QTimer::singleShot(0, &dlg, answer);
    QTimer guard;  // only against a hang
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { dlg.SetModalResult(gui::mrAbort); });
    guard.start(30000);
    EXPECT_EQ(dlg.ShowModal(), c.result);
    EXPECT_EQ(answered, c.loopRan);
    EXPECT_FALSE(dlg.isVisible());

    // A wait of a handler: quit by its own loop, unless a terminate is pending or comes.
    QEventLoop wait;
    QTimer::singleShot(0, &wait, [&] {
      if (c.terminateDuring) app.Terminate();
      wait.quit();
    });
    EXPECT_EQ(app.RunWait(wait), c.waitCompletes);
    guard.stop();
  }
}
