#pragma once
// Trimming as the runtime does it: the characters of code 0..32 go from both ends.
#include <string>

namespace rtl {

inline std::string Trim(const std::string& s) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t first = 0;
  size_t last = s.size();
  while (first < last && blank(s[first])) ++first;
  while (last > first && blank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

}  // namespace rtl
