// The data modules the build writes: checking and loading both (fingerprint plus load), as the
// main window does at start-up, and reading a whole chapter's verses, as a page does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/gui/qtapplication.h"
#include "reader/modulefingerprints.h"
#include "scripture/index/chapters.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifyfailed.h"

namespace {

std::string ModulePath(int n) {
  return std::string(BREVANOR_BINARY_DIR) + "/BNModule" + std::to_string(n) + ".dll";
}

// A progress display that shows nothing, so the load's own cost is measured.
class NoProgress : public TfrmInitBase {
 public:
  void RefreshProgress() override {}
  void SetProgressMax(int) override {}
  void SetProgress(int) override {}
};

void BM_VerifyAndLoadBothModules(benchmark::State& state) {
  NoProgress progress;
  AppfrmInit = &progress;
  for (auto _ : state) {
    TQuranDLLHelper arabic(ModulePath(1), ExpectedFingerprintModule1, true);
    TQuranDLLHelper english(ModulePath(2), ExpectedFingerprintModule2, false);
    arabic.Load();
    english.Load();
    if (VerificationFailed || english.Lines().Count() != 6350) state.SkipWithError("not loaded");
  }
  AppfrmInit = nullptr;
}

// Both modules' texts of every verse of chapter 2 (286 verses), as a page asks for them.
void BM_GetVerseChapter2(benchmark::State& state) {
  NoProgress progress;
  AppfrmInit = &progress;
  TQuranDLLHelper arabic(ModulePath(1), ExpectedFingerprintModule1, true);
  TQuranDLLHelper english(ModulePath(2), ExpectedFingerprintModule2, false);
  arabic.Load();
  english.Load();
  AppfrmInit = nullptr;
  if (VerificationFailed) state.SkipWithError("not loaded");
  const int verses = VerseCount(2);
  for (auto _ : state) {
    for (int v = 1; v <= verses; ++v) {
      benchmark::DoNotOptimize(arabic.GetVerse(2, v).data());
      benchmark::DoNotOptimize(english.GetVerse(2, v).data());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * verses * 2);
}

BENCHMARK(BM_VerifyAndLoadBothModules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetVerseChapter2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  gui::TQtApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
