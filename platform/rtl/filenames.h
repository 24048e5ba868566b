#pragma once
// File name parts.
#include <string>

namespace rtl {

// The folder part of PATH, up to and including its last path delimiter ("" when it has none).
std::string ExtractFilePath(const std::string& path);
// The part of PATH after its last path delimiter.
std::string ExtractFileName(const std::string& path);

}  // namespace rtl
