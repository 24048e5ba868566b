#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QPixmap>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace testsupport {

bool WaitFor(const std::function<bool()>& cond, int ms) {
  QElapsedTimer clock;
  clock.start();
  // The tick wakes the wait, so a condition that another thread makes true is seen soon, without
  // spinning on a core that a loaded machine needs for the work being waited for.
  QTimer tick;
  tick.start(5);
  while (!cond()) {
    if (clock.elapsed() > ms) return cond();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void Pump(int ms) { WaitFor([] { return false; }, ms); }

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

bool MakeSparseFile(const std::string& path, int64_t bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat entry {};
  // A file system without holes would fill the whole length with zeros: only a file that
  // holds almost no blocks counts.
  const bool sparse = ::ftruncate(fd, static_cast<off_t>(bytes)) == 0 && ::fstat(fd, &entry) == 0 &&
                      entry.st_size == bytes && int64_t{entry.st_blocks} * 512 < (int64_t{1} << 20);
  ::close(fd);
  if (!sparse) std::remove(path.c_str());
  return sparse;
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
