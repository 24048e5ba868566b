#pragma once
// Helpers shared by the test programs.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace testsupport {

// Handles messages until COND holds or MS milliseconds have passed; returns COND. The limit only
// keeps a broken test from hanging: it lies far above what any wait should take, also under the
// sanitizers on a loaded machine, and costs nothing when COND comes true.
bool WaitFor(const std::function<bool()>& cond, int ms = 30000);
// Handles messages for MS milliseconds: for showing that something does not happen.
void Pump(int ms);

// A fresh folder under the build tree for this test process, emptied on each call with the same name.
std::string ScratchDir(const std::string& name);

// BNModule<n>.dll, the data module the build writes beside the program.
std::string ModulePath(int n);

// The bytes of a file (empty when it cannot be read) and a file written with the given bytes.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Makes PATH a file of BYTES bytes that takes next to no room on the disk (a sparse file of
// zeros). False, with no file left, when the file system cannot hold one; the caller then skips.
bool MakeSparseFile(const std::string& path, int64_t bytes);

// Saves what the widget shows as <build>/screenshots/<name>.png and returns the path.
std::string SaveScreenshot(QWidget* widget, const std::string& name);

// While it lives, files this process writes cannot grow past Bytes: the system refuses the
// write (as on a full disk) instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_;
  unsigned long long oldHard_;
  void (*oldHandler_)(int);
};

}  // namespace testsupport
