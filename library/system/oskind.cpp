/*
 * Turns a version record into a kind, and a kind into its display text.
 */
#include "library/system/oskind.h"

#include "library/system/startupglobals.h"

TOSKind GetOSKind() { return GetOSKind(OSVersionInfo); }

TOSKind GetOSKind(const winapi::OSVERSIONINFOA& info) {
  switch (info.dwPlatformId) {
    case winapi::VER_PLATFORM_WIN32s:
      return osWin32s;
    case winapi::VER_PLATFORM_WIN32_WINDOWS:
      // Any minor version but 0 lands on Windows 98, so 4.10 and 4.90 give the same kind.
      return info.dwMinorVersion == 0 ? osWin95 : osWin98;
    case winapi::VER_PLATFORM_WIN32_NT:
      switch (info.dwMajorVersion) {
        case 3: return osNT35;
        case 4: return osNT4;
        case 5: return osNT5;
        default: return osUnknown;
      }
    default:
      return osUnknown;
  }
}

void OSKindName(TOSKind Kind, std::string& Name) {
  // Indexed by the kind's value, so the order must follow TOSKind.
  static const char* const names[] = {
      "Windows 3.1 with Win32s", "Windows 95", "Windows 98", "Windows NT 3.5",
      "Windows NT 4",            "Windows NT5 (Win 2000)",   "Unknown Windows Version!",
  };
  // The mask drops the top bit: 0x82 becomes 2, "Windows 98".
  const unsigned k = static_cast<unsigned>(Kind) & 0x7F;
  if (k < std::size(names)) Name = names[k];
}
