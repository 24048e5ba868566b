// Loading a library and reading its resources: the data modules are 32-bit Windows libraries, read
// here from the file's own resource directory. A file that is missing, unreadable, truncated or
// damaged is a library that cannot be loaded, or a resource that is not there; never a crash.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace winapi {

class TPEImage;

// The handle of a loaded library; empty when loading failed. It owns the loaded image and releases
// it when destroyed (or moved from into another handle).
class TModuleHandle {
 public:
  TModuleHandle();
  TModuleHandle(TModuleHandle&&) noexcept;
  TModuleHandle& operator=(TModuleHandle&&) noexcept;
  ~TModuleHandle();

  bool IsLoaded() const { return image_ != nullptr; }
  explicit operator bool() const { return IsLoaded(); }

 private:
  friend TModuleHandle LoadLibrary(const std::string& fileName);
  friend std::optional<std::string> FindResource(const TModuleHandle&, const std::string&,
                                                 const std::string&);
  std::unique_ptr<const TPEImage> image_;
};

// Loads the library file; an empty handle when the file cannot be read or is no 32-bit library.
TModuleHandle LoadLibrary(const std::string& fileName);

// The bytes of the resource Name of type Type (names match in any letter case); nothing when the
// handle is empty or the library holds no such resource.
std::optional<std::string> FindResource(const TModuleHandle& module, const std::string& name,
                                        const std::string& type);

}  // namespace winapi
