// The reader's start and its longest chapter, measured as a user waits for them:
// - from the program block's start (units, message dialog, splash, main window with its module
//   checks, the first show with both modules loaded) to the main window on the screen with the
//   welcome page written, the fixed start-up timers not counted (the run ends before the 300 ms
//   timer would write the page again);
// - choosing "2. Al-Baqara" in the tree until its page is built, written and laid out.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "platform/gui/application.h"
#include "library/browser/mavwebbrowser.h"
#include "library/controls/mavtreeview.h"
#include "library/system/startupglobals.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifyfailed.h"
#include "reader/mainwindow.h"
#include "reader/programblock.h"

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

BENCHMARK(BM_StartToWelcomePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ChooseChapter2)->Unit(benchmark::kMillisecond);

}  // namespace
