#pragma once
// Globals every unit can read, set before the program block runs (before any window exists),
// in this order: the program's folder, its file name, the version record, its kind and name,
// and the application's version text (empty until the application sets it).
#include <string>

#include "library/system/oskind.h"
#include "platform/winapi/version.h"

// The program file's folder, ending in the path delimiter.
extern std::string AppDir;
// The program file's name without its folder.
extern std::string AppExeName;
extern winapi::OSVERSIONINFOA OSVersionInfo;
extern TOSKind OSKind;
extern std::string OSName;
extern std::string AppVersion;
