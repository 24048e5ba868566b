/*
 * Fills a caller's version record from uname.
 */
#include "platform/winapi/version.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace winapi {

bool GetVersionExA(OSVERSIONINFOA* info) {
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return false;
  // The fields are cleared first, so a failed uname still leaves a defined record.
  info->dwMajorVersion = info->dwMinorVersion = info->dwBuildNumber = 0;
  info->dwPlatformId = VER_PLATFORM_LINUX;
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  utsname uts{};
  if (uname(&uts) == 0) {
    unsigned major = 0, minor = 0, build = 0;
    // A release of "5.15.0-91-generic" gives 5, 15 and 0; numbers not found stay 0.
    std::sscanf(uts.release, "%u.%u.%u", &major, &minor, &build);
    info->dwMajorVersion = major;
    info->dwMinorVersion = minor;
    info->dwBuildNumber = build;
    const std::string name = std::string(uts.sysname) + " " + uts.release;
    // Copying one byte less than the field keeps the final zero.
    std::strncpy(info->szCSDVersion, name.c_str(), sizeof info->szCSDVersion - 1);
  }
  return true;
}

}  // namespace winapi
