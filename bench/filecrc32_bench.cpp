// Throughput of FileCRC32 over a 2 MB file (read from the page cache after the first pass).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "library/files/filefingerprint.h"

namespace {

// Times the checksum alone and the whole fingerprint call over one generated file, which the first
// benchmark to run writes and the other reuses, so their byte rates compare directly.
constexpr int FileBytes = 2 << 20;

const std::string& TwoMegabyteFile() {
  static const std::string path = [] {
    std::string p = std::string(BREVANOR_BINARY_DIR) + "/filecrc32_bench.bin";
    std::string bytes(FileBytes, '\0');
    // Fixed pattern, the same in every run: i = 1 gives 138 >> 3 = 17; the largest product, about
    // 275 million, still fits an int.
    for (int i = 0; i < FileBytes; ++i) bytes[i] = static_cast<char>((i * 131 + 7) >> 3);
    // The temporary stream closes as this statement ends, so the file is complete before its path
    // is handed out.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }();
  return path;
}

void BM_FileCRC32(benchmark::State& state) {
  const std::string& path = TwoMegabyteFile();
  for (auto _ : state) {
    uint32_t crc = 0, count = 0;
    uint16_t ioError = 0;
    FileCRC32(path, 0, crc, ioError, count);
    if (ioError != 0 || count != FileBytes) state.SkipWithError("the file could not be read whole");
    benchmark::DoNotOptimize(crc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileBytes);
}

void BM_FileFingerprint(benchmark::State& state) {
  const std::string& path = TwoMegabyteFile();
  for (auto _ : state) {
    std::string fingerprint = FileFingerprint(path);
    if (fingerprint.empty()) state.SkipWithError("no fingerprint");
    benchmark::DoNotOptimize(fingerprint.data());
  }
  // 64-bit, since 1024 passes already make 2^31 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileBytes);
}

BENCHMARK(BM_FileCRC32);
BENCHMARK(BM_FileFingerprint);

}  // namespace
