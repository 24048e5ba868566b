#pragma once
// The Windows version record and its query. On this platform the record describes the running
// system with a platform identifier outside Windows' values (0 Win32s, 1 Windows 95/98/Me,
// 2 Windows NT, 3 Windows CE), so code that tells Windows versions apart sees none of them.
#include <cstdint>

namespace winapi {

enum : uint32_t {
  VER_PLATFORM_WIN32s = 0,
  VER_PLATFORM_WIN32_WINDOWS = 1,
  VER_PLATFORM_WIN32_NT = 2,
  // This platform's identifier.
  VER_PLATFORM_LINUX = 0x100,
};

struct OSVERSIONINFOA {
  uint32_t dwOSVersionInfoSize;
  uint32_t dwMajorVersion;
  uint32_t dwMinorVersion;
  uint32_t dwBuildNumber;
  uint32_t dwPlatformId;
  char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// Fills INFO when its size field is 148 and returns true; any other size leaves the record as
// it is and returns false. Major, minor and build numbers are the kernel's release numbers;
// szCSDVersion names the system (cut to 127 bytes).
bool GetVersionExA(OSVERSIONINFOA* info);

}  // namespace winapi
