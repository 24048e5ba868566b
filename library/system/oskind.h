#pragma once
// The Windows version kind, told from the version record.
#include <cstdint>
#include <string>

#include "platform/winapi/version.h"

enum TOSKind : uint8_t { osWin32s, osWin95, osWin98, osNT35, osNT4, osNT5, osUnknown };

// The kind of the start-up record OSVersionInfo.
TOSKind GetOSKind();
// The kind of INFO: platform 0 is Win32s; platform 1 is Windows 95 with minor version 0, else
// Windows 98; platform 2 is NT 3.5, NT 4 or NT5 by major version 3, 4 or 5; anything else is
// unknown.
TOSKind GetOSKind(const winapi::OSVERSIONINFOA& info);

// Sets NAME to the kind's display name; only the kind's low 7 bits count, and a value outside
// the kinds leaves NAME as it was.
void OSKindName(TOSKind Kind, std::string& Name);
