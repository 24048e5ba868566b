#pragma once
// The two data modules the build writes, loaded as the main window loads them, for the
// benchmarks that read them.
#include <memory>
#include <string>

#include "reader/modulefingerprints.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifyfailed.h"

namespace bench {

inline std::string ModulePath(int n) {
  return std::string(BREVANOR_BINARY_DIR) + "/BNModule" + std::to_string(n) + ".dll";
}

// A progress display that shows nothing, so the load's own cost is measured.
class NoProgress : public TfrmInitBase {
 public:
  void RefreshProgress() override {}
  void SetProgressMax(int) override {}
  void SetProgress(int) override {}
};

// Both modules, checked against their fingerprints and loaded on construction.
struct BothModules {
  BothModules() {
    NoProgress progress;
    AppfrmInit = &progress;
    arabic = std::make_unique<TQuranDLLHelper>(ModulePath(1), ExpectedFingerprintModule1, true);
    english = std::make_unique<TQuranDLLHelper>(ModulePath(2), ExpectedFingerprintModule2, false);
    arabic->Load();
    english->Load();
    AppfrmInit = nullptr;
  }
  bool Loaded() const { return !VerificationFailed && english->Lines().Count() == 6350; }
  std::unique_ptr<TQuranDLLHelper> arabic, english;
};

}  // namespace bench
