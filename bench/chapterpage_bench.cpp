// The page of chapter 2 (286 verses), the longest: building its text from both data modules,
// and writing that text into the HTML view, where it is parsed and laid out.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <string>

#include "bench/benchmodules.h"
#include "platform/browser/webbrowser.h"
#include "reader/pages/chapterpage.h"
#include "reader/settings.h"

namespace {

// Loaded once for all benchmarks.
bench::BothModules& Loaded() {
  static bench::BothModules modules;
  return modules;
}

void BM_BuildChapterPage2(benchmark::State& state) {
  bench::BothModules& m = Loaded();
  if (!m.Loaded()) state.SkipWithError("modules not loaded");
  DefaultSettings(Settings);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string page = BuildChapterPage(*m.arabic, *m.english, 2);
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["page_bytes"] = static_cast<double>(bytes);
}

// Close and write, as the browser wrapper does, then the layout of the whole page.
void BM_WriteChapterPage2(benchmark::State& state) {
  bench::BothModules& m = Loaded();
  if (!m.Loaded()) state.SkipWithError("modules not loaded");
  DefaultSettings(Settings);
  const std::string page = BuildChapterPage(*m.arabic, *m.english, 2);

  browser::TWebBrowser view;
  view.resize(640, 480);
  view.show();
  view.Navigate("about:blank");
  QElapsedTimer waited;
  waited.start();
  while (view.Document() == nullptr && waited.elapsed() < 5000) QApplication::processEvents();
  if (view.Document() == nullptr) state.SkipWithError("no document");

  for (auto _ : state) {
    view.Document()->close();
    view.Document()->write(page);
    benchmark::DoNotOptimize(view.document()->documentLayout()->documentSize());
  }
  state.counters["links"] = view.Document()->Links().Length();
  state.counters["height_px"] = view.document()->documentLayout()->documentSize().height();
}

BENCHMARK(BM_BuildChapterPage2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteChapterPage2)->Unit(benchmark::kMillisecond);

}  // namespace
