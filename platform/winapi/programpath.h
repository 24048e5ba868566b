#pragma once
// The full path of the running program file.
#include <string>

namespace winapi {

// The program file's absolute path (links resolved); usable before any Qt object exists.
// Empty when the system does not tell.
std::string ProgramFilePath();

}  // namespace winapi
