// The data modules the build writes: checking and loading both (fingerprint plus load), as the
// main window does at start-up, and reading a whole chapter's verses, as a page does.
#include <benchmark/benchmark.h>

#include "bench/benchmodules.h"
#include "scripture/index/chapters.h"

namespace {

void BM_VerifyAndLoadBothModules(benchmark::State& state) {
  for (auto _ : state) {
    const bench::BothModules modules;
    if (!modules.Loaded()) state.SkipWithError("not loaded");
  }
}

// Both modules' texts of every verse of chapter 2 (286 verses), as a page asks for them.
void BM_GetVerseChapter2(benchmark::State& state) {
  const bench::BothModules modules;
  if (!modules.Loaded()) state.SkipWithError("not loaded");
  const int verses = VerseCount(2);
  for (auto _ : state) {
    for (int v = 1; v <= verses; ++v) {
      benchmark::DoNotOptimize(modules.arabic->GetVerse(2, v).data());
      benchmark::DoNotOptimize(modules.english->GetVerse(2, v).data());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * verses * 2);
}

BENCHMARK(BM_VerifyAndLoadBothModules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetVerseChapter2)->Unit(benchmark::kMicrosecond);

}  // namespace
