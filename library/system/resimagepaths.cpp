/*
 * Builds the resource addresses from the program's path during static initialisation.
 */
#include "library/system/resimagepaths.h"

#include "platform/winapi/programpath.h"

std::array<std::string, 3> ResImagePaths;

namespace {

// Must stay below ResImagePaths, which has to be constructed before it is assigned.
const bool initialised = [] {
  const std::string base = "res://" + winapi::ProgramFilePath();
  ResImagePaths = {base + "/GIMG/", base + "/QIMG/", base + "/HIMG/"};
  return true;
}();

}  // namespace
