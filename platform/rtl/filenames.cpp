/*
 * Splits a path at its last slash, so that "/a/b.txt" gives "/a/" and "b.txt", which joined
 * restore the path.
 */
#include "platform/rtl/filenames.h"

namespace rtl {

std::string ExtractFilePath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace rtl
