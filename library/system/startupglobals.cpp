#include "library/system/startupglobals.h"

#include <cstring>

#include "platform/rtl/filenames.h"
#include "platform/winapi/programpath.h"

std::string AppDir;
std::string AppExeName;
winapi::OSVERSIONINFOA OSVersionInfo;
TOSKind OSKind = osWin32s;
std::string OSName;
std::string AppVersion;

namespace {

// Runs when the program starts, after the definitions above (same file, so in this order).
const bool initialised = [] {
  const std::string program = winapi::ProgramFilePath();
  AppDir = rtl::ExtractFilePath(program);
  AppExeName = rtl::ExtractFileName(program);
  std::memset(&OSVersionInfo, 0, sizeof OSVersionInfo);
  OSVersionInfo.dwOSVersionInfoSize = sizeof OSVersionInfo;
  winapi::GetVersionExA(&OSVersionInfo);  // a record left unfilled reads as Win32s
  OSKind = GetOSKind();
  OSKindName(OSKind, OSName);
  AppVersion.clear();
  return true;
}();

}  // namespace
