#pragma once
// Letter case as the runtime changes it: only the 26 ASCII letters; every other byte stays.
#include <string>

namespace rtl {

inline std::string UpperCase(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  return s;
}

}  // namespace rtl
