#pragma once
// Class and interface identifiers in their text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/comerrors.h"

namespace com {

struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
};

namespace detail {

constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of count hexadecimal digits at text[at]; -1 when one of them is no digit.
constexpr int64_t HexValue(std::string_view text, size_t at, size_t count) {
  int64_t value = 0;
  for (size_t i = 0; i < count; ++i) {
    const int digit = HexDigit(text[at + i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

[[noreturn]] void InvalidGUID(std::string_view text);

}  // namespace detail

// Raises EOleError for a text that is not of that form; usable in constant expressions.
constexpr TGUID StringToGUID(std::string_view text) {
  // Offsets of the hexadecimal groups in the text form, with their lengths.
  constexpr size_t kLength = 38;
  if (text.size() != kLength || text[0] != '{' || text[9] != '-' || text[14] != '-' ||
      text[19] != '-' || text[24] != '-' || text[37] != '}')
    detail::InvalidGUID(text);
  TGUID guid;
  const int64_t d1 = detail::HexValue(text, 1, 8);
  const int64_t d2 = detail::HexValue(text, 10, 4);
  const int64_t d3 = detail::HexValue(text, 15, 4);
  if (d1 < 0 || d2 < 0 || d3 < 0) detail::InvalidGUID(text);
  guid.D1 = static_cast<uint32_t>(d1);
  guid.D2 = static_cast<uint16_t>(d2);
  guid.D3 = static_cast<uint16_t>(d3);
  constexpr size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (size_t i = 0; i < 8; ++i) {
    const int64_t byte = detail::HexValue(text, kByteAt[i], 2);
    if (byte < 0) detail::InvalidGUID(text);
    guid.D4[i] = static_cast<uint8_t>(byte);
  }
  return guid;
}

// The text form, hexadecimal digits in upper case.
std::string GUIDToString(const TGUID& guid);

}  // namespace com
