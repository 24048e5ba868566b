/*
 * Loads each data module once per process, at first use, and hands every caller the same helper,
 * so a change one test makes to it is seen by later tests. DataVerse reads the expected texts
 * straight from the source data, which gives tests something to compare with that did not pass
 * through a module.
 */
#include "tests/reader/realmodules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "reader/modulefingerprints.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/modules/qurandllhelper.h"

namespace testsupport {
namespace {

// Loading needs a progress display to step.
class SilentProgress : public TfrmInitBase {
 public:
  void RefreshProgress() override {}
  void SetProgressMax(int) override {}
  void SetProgress(int) override {}
};

std::unique_ptr<TQuranDLLHelper> LoadModule(int n, const char* fingerprint) {
  SilentProgress progress;
  // The global points at a local object, so it is set before the load and cleared before this
  // function returns; otherwise it would dangle.
  AppfrmInit = &progress;
  auto helper = std::make_unique<TQuranDLLHelper>(
      ModulePath(n), fingerprint, n == 1);
  helper->Load();
  AppfrmInit = nullptr;
  EXPECT_EQ(helper->Lines().Count(), 6350) << "module " << n << " did not load";
  return helper;
}

}  // namespace

TQuranDLLHelper& ArabicModule() {
  static const std::unique_ptr<TQuranDLLHelper> helper = LoadModule(1, ExpectedFingerprintModule1);
  return *helper;
}

TQuranDLLHelper& TranslationModule() {
  static const std::unique_ptr<TQuranDLLHelper> helper = LoadModule(2, ExpectedFingerprintModule2);
  return *helper;
}

std::string DataVerse(const std::string& file, int chapter, int verse) {
  static std::map<std::string, std::map<std::pair<int, int>, std::string>> cache;
  auto& verses = cache[file];
  if (verses.empty()) {
    std::ifstream in(std::string(BREVANOR_SOURCE_DIR) + "/data/" + file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // For "4|82|text", a is 1 and b is 4, giving the key {4, 82}. Everything after the second
      // bar is the verse, further bars included.
      const size_t a = line.find('|'), b = line.find('|', a + 1);
      verses[{std::stoi(line.substr(0, a)), std::stoi(line.substr(a + 1, b - a - 1))}] = line.substr(b + 1);
    }
  }
  const auto found = verses.find({chapter, verse});
  EXPECT_NE(found, verses.end()) << file << " has no verse " << chapter << ":" << verse;
  return found == verses.end() ? std::string() : found->second;
}

}  // namespace testsupport
