// The main of every benchmark program: a Qt application offscreen (the page and window benchmarks
// need one), settings kept off the user's files, then the benchmarks.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "platform/gui/qtapplication.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window benchmarks save settings as the reader does.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  gui::TQtApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
