#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <QPixmap>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace testsupport {

std::string ScratchDir(const std::string& name) {
  // ctest runs each test in its own process, several at once: the process id keeps two tests
  // that use the same name out of each other's way.
  QDir dir(QString::fromUtf8(BREVANOR_BINARY_DIR) + "/scratch/" + QString::fromStdString(name) +
           "-" + QString::number(QCoreApplication::applicationPid()));
  dir.removeRecursively();
  dir.mkpath(".");
  return dir.absolutePath().toStdString();
}

std::string ModulePath(int n) {
  return std::string(BREVANOR_BINARY_DIR) + "/BNModule" + std::to_string(n) + ".dll";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string SaveScreenshot(QWidget* widget, const std::string& name) {
  QDir dir(QString::fromUtf8(BREVANOR_BINARY_DIR) + "/screenshots");
  dir.mkpath(".");
  const QString path = dir.absoluteFilePath(QString::fromStdString(name) + ".png");
  widget->grab().save(path);
  return path.toStdString();
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  oldSoft_ = old.rlim_cur;
  oldHard_ = old.rlim_max;
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{static_cast<rlim_t>(bytes), old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit old{static_cast<rlim_t>(oldSoft_), static_cast<rlim_t>(oldHard_)};
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler_);
}

}  // namespace testsupport
