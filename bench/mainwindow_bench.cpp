// The reader's start and its longest chapter, measured as a user waits for them:
// - from the program block's start (units, message dialog, splash, main window with its module
//   checks, the first show with both modules loaded) to the main window on the screen with the
//   welcome page written, the fixed start-up timers not counted (the run ends before the 300 ms
//   timer would write the page again);
// - choosing "2. Al-Baqara" in the tree until its page is built, written and laid out;
// - choosing a chapter (the argument) in the tree until the view's first paint that shows the top
//   of its page (BM_ChooseChapterFirstScreen), or until the whole page is laid out
//   (BM_ChooseChapterWholePage). Each choice starts from the introduction, its page laid out.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "library/browser/mavwebbrowser.h"
#include "library/controls/mavtreeview.h"
#include "library/system/startupglobals.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifyfailed.h"
#include "reader/mainwindow.h"
#include "reader/programblock.h"
#include "scripture/index/chapters.h"
#include "scripture/index/references.h"

namespace {

bool WelcomePageWritten() {
  return frmMain && frmMain->Ready && frmMain->isVisible() && frmMain->Browser->Document() &&
         frmMain->Browser->PendingHTML.empty() && frmMain->Browser->toPlainText().contains("Welcome to Brevanor");
}

void BM_StartToWelcomePage(benchmark::State& state) {
  AppDir = std::string(BREVANOR_BINARY_DIR) + "/";
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    InitializeUnits();
    double seconds = 0;
    bool byStartUpTimer = false;
    {
      gui::TApplication application;
      QTimer poll;
      poll.setInterval(0);
      QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!WelcomePageWritten()) return;
        seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        byStartUpTimer = !frmMain->tmrStartUp2->Enabled();
        poll.stop();
        application.Terminate();
      });
      poll.start();
      RunProgramBlock();
    }
    FinalizeUnits();
    if (VerificationFailed || seconds == 0) state.SkipWithError("the reader did not start");
    if (byStartUpTimer) state.SkipWithError("the page was written only by the 300 ms timer");
    state.SetIterationTime(seconds);
  }
}

void BM_ChooseChapter2(benchmark::State& state) {
  AppDir = std::string(BREVANOR_BINARY_DIR) + "/";
  InitializeUnits();
  {
    gui::TApplication application;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // Once the start-up timers are over, choose the chapter again and again.
      if (!WelcomePageWritten() || frmMain->tmrStartUp2->Enabled()) return;
      poll.stop();
      TMavTreeView& tree = *frmMain->trvQuran;
      for (auto _ : state) {
        state.PauseTiming();
        tree.SetSelected(tree.Items(0));
        state.ResumeTiming();
        tree.SetSelected(tree.Items(3));
      }
      state.counters["links"] = frmMain->Browser->Document()->Links().Length();
      application.Terminate();
    });
    poll.start();
    RunProgramBlock();
  }
  FinalizeUnits();
}

// Whether the view's document holds the text (looked at without making the view do anything).
bool Holds(TMavWebBrowser& view, const std::string& text) {
  return !view.document()->find(QString::fromStdString(text)).isNull();
}

// Whether the view's whole page is parsed and laid out, and it is the page whose last text is
// LAST (looked for only then: a search of the page goes through all its text).
bool ShowsWholePage(TMavWebBrowser& view, const std::string& last) { return view.PageLaidOut() && Holds(view, last); }

// Notes, while armed, the first paint of the view's viewport that shows the top of the chapter's
// page (its first verse there, scrolled to the top); the time is taken once that paint is done.
class TFirstPaint : public QObject {
 public:
  explicit TFirstPaint(TMavWebBrowser& view) : view_(view) { view.viewport()->installEventFilter(this); }
  void Arm(const std::string& first, const QElapsedTimer* clock) {
    first_ = first;
    clock_ = clock;
    seconds = -1;
  }
  double seconds = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && clock_ && seconds < 0 && view_.verticalScrollBar()->value() == 0 &&
        Holds(view_, first_)) {
      // Posted now, run once the paint (and the rest of this update) is over.
      const QElapsedTimer* clock = clock_;
      clock_ = nullptr;
      QTimer::singleShot(0, this, [this, clock] { seconds = static_cast<double>(clock->nsecsElapsed()) / 1e9; });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TMavWebBrowser& view_;
  std::string first_;
  const QElapsedTimer* clock_ = nullptr;
};

// Handles messages until DONE holds (or 10 s have passed); the longest time between two turns of
// the message loop meanwhile goes to LONGEST (seconds).
bool RunUntil(const std::function<bool()>& done, double* longest = nullptr) {
  QElapsedTimer clock, turn;
  clock.start();
  turn.start();
  while (!done()) {
    if (clock.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (longest) *longest = std::max(*longest, static_cast<double>(turn.nsecsElapsed()) / 1e9);
    turn.start();
  }
  return true;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Starts the reader and, once its start-up timers are over, runs BODY with the application.
void WithReader(benchmark::State& state, const std::function<void(gui::TApplication&)>& body) {
  AppDir = std::string(BREVANOR_BINARY_DIR) + "/";
  InitializeUnits();
  {
    gui::TApplication application;
    QTimer poll;
    poll.setInterval(0);
    bool ran = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!WelcomePageWritten() || frmMain->tmrStartUp2->Enabled()) return;
      poll.stop();
      ran = true;
      body(application);
      application.Terminate();
    });
    poll.start();
    RunProgramBlock();
    if (!ran) state.SkipWithError("the reader did not start");
  }
  FinalizeUnits();
}

// Chooses the introduction and waits until its page is laid out and painted.
void BackToIntroduction(TMavWebBrowser& view, TMavTreeView& tree) {
  tree.SetSelected(tree.Items(0));
  RunUntil([&] { return view.PageLaidOut(); });
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 30) QCoreApplication::processEvents();
}

// What a benchmark of choosing the chapter of its argument works with.
struct TChoice {
  TMavTreeView& tree;
  TMavWebBrowser& view;
  TFirstPaint& paint;
  int chapter;
  std::string last;  // its last verse's reference: on the page once the page is all there
};

// Starts the reader and runs BODY with the chapter of the benchmark's argument.
void WithChapter(benchmark::State& state, const std::function<void(TChoice&)>& body) {
  WithReader(state, [&](gui::TApplication&) {
    const int chapter = static_cast<int>(state.range(0));
    TFirstPaint paint(*frmMain->Browser);
    TChoice choice{*frmMain->trvQuran, *frmMain->Browser, paint, chapter, FormatRef(chapter, VerseCount(chapter))};
    body(choice);
  });
}

// Chooses the chapter from the introduction (its page laid out and painted first); CLOCK starts
// at the choice, BEFORE runs just before it.
void Choose(TChoice& choice, QElapsedTimer& clock, const std::function<void()>& before = {}) {
  BackToIntroduction(choice.view, choice.tree);
  if (before) before();
  clock.start();
  choice.tree.SetSelected(choice.tree.Items(choice.chapter + 1));
}

// Chooses the chapter and handles messages until the view has painted the top of its page (false
// when it does not within the time).
bool ChooseUntilFirstScreen(TChoice& choice, QElapsedTimer& clock) {
  Choose(choice, clock, [&] { choice.paint.Arm(FormatRef(choice.chapter, 1), &clock); });
  return RunUntil([&] { return choice.paint.seconds >= 0; });
}

void BM_ChooseChapterFirstScreen(benchmark::State& state) {
  WithChapter(state, [&](TChoice& choice) {
    std::vector<double> times;
    for (auto _ : state) {
      QElapsedTimer clock;
      if (!ChooseUntilFirstScreen(choice, clock)) {
        state.SkipWithError("the page was not painted");
        break;
      }
      state.SetIterationTime(choice.paint.seconds);
      times.push_back(choice.paint.seconds * 1e3);
      choice.paint.Arm("", nullptr);
      // What is left of the page is laid out before the next choice.
      RunUntil([&] { return ShowsWholePage(choice.view, choice.last); });
    }
    state.counters["median_ms"] = Median(times);
  });
}

// Also gives, as longest_stall_ms, the longest time the message loop was held from the choice to
// the whole page (the choice itself included), and as longest_step_ms the longest after the choice
// had returned: a step of the layout that goes on in the background.
void BM_ChooseChapterWholePage(benchmark::State& state) {
  WithChapter(state, [&](TChoice& choice) {
    std::vector<double> times;
    double stall = 0, step = 0;
    for (auto _ : state) {
      QElapsedTimer clock;
      Choose(choice, clock);
      const double chosen = static_cast<double>(clock.nsecsElapsed()) / 1e9;
      double longest = 0;
      if (!RunUntil([&] { return ShowsWholePage(choice.view, choice.last); }, &longest)) {
        state.SkipWithError("the page was not laid out");
        break;
      }
      const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
      state.SetIterationTime(seconds);
      times.push_back(seconds * 1e3);
      stall = std::max({stall, chosen, longest});
      step = std::max(step, longest);
    }
    state.counters["median_ms"] = Median(times);
    state.counters["longest_stall_ms"] = stall * 1e3;
    state.counters["longest_step_ms"] = step * 1e3;
  });
}

// The page in parts against the same page as one table, in one run, medians of the iterations:
// first_screen_ms (the choice until the first paint of the page's top), longest_turn_ms (the
// longest turn of the message loop after that paint until the page is laid out), whole_ms (the
// choice until the whole page is laid out), and one_table_ms (the same with the view laying
// tables out in one piece, SetLayoutInParts(false): its first screen comes with its whole page).
void BM_ChapterInPartsAgainstOneTable(benchmark::State& state) {
  WithChapter(state, [&](TChoice& choice) {
    TMavWebBrowser& view = choice.view;
    std::vector<double> first, turn, whole, one;
    for (auto _ : state) {
      view.SetLayoutInParts(true);
      QElapsedTimer clock;
      double longest = 0;
      if (!ChooseUntilFirstScreen(choice, clock) ||
          !RunUntil([&] { return ShowsWholePage(view, choice.last); }, &longest)) {
        state.SkipWithError("the page was not laid out");
        break;
      }
      const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
      first.push_back(choice.paint.seconds * 1e3);
      turn.push_back(longest * 1e3);
      whole.push_back(seconds * 1e3);
      choice.paint.Arm("", nullptr);
      view.SetLayoutInParts(false);
      Choose(choice, clock);
      if (!RunUntil([&] { return ShowsWholePage(view, choice.last); })) {
        state.SkipWithError("the one table was not laid out");
        break;
      }
      one.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      state.SetIterationTime(seconds);
    }
    view.SetLayoutInParts(true);
    state.counters["first_screen_ms"] = Median(first);
    state.counters["longest_turn_ms"] = Median(turn);
    state.counters["whole_ms"] = Median(whole);
    state.counters["one_table_ms"] = Median(one);
    state.counters["whole_per_one"] = Median(one) > 0 ? Median(whole) / Median(one) : 0;
    state.counters["turn_per_one"] = Median(one) > 0 ? Median(turn) / Median(one) : 0;
  });
}

BENCHMARK(BM_StartToWelcomePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ChooseChapter2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseChapterFirstScreen)
    ->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(7)->Arg(114)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ChooseChapterWholePage)
    ->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(7)->Arg(114)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ChapterInPartsAgainstOneTable)
    ->Arg(2)->Arg(3)->Arg(4)->Arg(7)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
