// Throughput of ReplaceAll on a long text of CR LF lines, for the replacements the program makes.
#include <benchmark/benchmark.h>

#include <string>

#include "library/strings/fastreplace.h"

namespace {

// About 4 MB of verse-like lines, each ending in CR LF and holding a few "<|>" delimiters.
const std::string& LongText() {
  static const std::string text = [] {
    std::string t;
    const std::string line = "123|And We have certainly sent down to you distinct verses<|>4<|>x\r\n";
    while (t.size() < (4u << 20)) t += line;
    return t;
  }();
  return text;
}

void Run(benchmark::State& state, const std::string& oldText, const std::string& newText) {
  const std::string& text = LongText();
  for (auto _ : state) {
    std::string r = ReplaceAll(text, oldText, newText);
    benchmark::DoNotOptimize(r.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

void BM_ReplaceAll_DelimiterToLineEnd(benchmark::State& state) { Run(state, "<|>", "\r\n"); }
void BM_ReplaceAll_RemoveChar(benchmark::State& state) { Run(state, "|", ""); }
void BM_ReplaceAll_LongReplacement(benchmark::State& state) {
  Run(state, "\r\n", std::string(40, '-') + "\r\n");
}
void BM_ReplaceAll_Absent(benchmark::State& state) { Run(state, "<#>", "x"); }

BENCHMARK(BM_ReplaceAll_DelimiterToLineEnd);
BENCHMARK(BM_ReplaceAll_RemoveChar);
BENCHMARK(BM_ReplaceAll_LongReplacement);
BENCHMARK(BM_ReplaceAll_Absent);

}  // namespace
