#pragma once
// A list of 16-bit texts that lives as long as the program (nothing uses it yet).
#include <string>
#include <vector>

extern std::vector<std::u16string> WideStringList;
