#pragma once
// The two data modules the build writes, loaded as the main window loads them, for the
// benchmarks that read them.
#include <QCoreApplication>
#include <QFileInfo>
#include <memory>
#include <string>

#include "reader/modulefingerprints.h"
#include "scripture/modules/frminitbase.h"
#include "scripture/modules/qurandllhelper.h"
#include "scripture/verify/verifyfailed.h"

namespace bench {

// The module next to the benchmark program when there is one there (a copy of the program kept
// with its modules, to run later against another build), else the one the build wrote.
inline std::string ModulePath(int n) {
  const std::string name = "/BNModule" + std::to_string(n) + ".dll";
  const QString beside = QCoreApplication::applicationDirPath() + QString::fromStdString(name);
  if (QFileInfo::exists(beside)) return beside.toStdString();
  return std::string(BREVANOR_BINARY_DIR) + name;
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
