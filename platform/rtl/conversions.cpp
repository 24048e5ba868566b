/*
 * Converts between integers and text. TryStrToInt does all the parsing; StrToInt and StrToIntDef
 * differ only in what they make of a failure.
 */
#include "platform/rtl/conversions.h"

#include <cstdio>

#include "platform/rtl/exceptions.h"

namespace rtl {

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Not below either base, so the caller's one comparison rejects it.
  return 99;
}

}  // namespace

std::optional<int32_t> TryStrToInt(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Refuses empty text and a sign or prefix without digits, such as "-" or "$".
  if (i >= s.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    const int d = DigitValue(s[i]);
    if (d >= base) return std::nullopt;
    // The limit checked after each digit keeps value small enough that this step cannot overflow
    // 64 bits.
    value = value * base + d;
    // Hexadecimal texts may name the full 32-bit pattern; decimal ones must fit the sign.
    if (value > (base == 16 ? int64_t{0xFFFFFFFF} : int64_t{0x80000000})) return std::nullopt;
  }
  if (base == 16) {
    int32_t bits = static_cast<int32_t>(static_cast<uint32_t>(value));
    // "$FFFFFFFF" gives -1. Negating as unsigned keeps "-$80000000" free of signed overflow.
    return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(bits)) : bits;
  }
  if (negative) value = -value;
  // The loop lets 2147483648 through for the sake of "-2147483648"; without the minus sign it is
  // refused here.
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t StrToInt(const std::string& s) {
  if (auto v = TryStrToInt(s)) return *v;
  throw EConvertError("'" + s + "' is not a valid integer value");
}

int32_t StrToIntDef(const std::string& s, int32_t defaultValue) {
  if (auto v = TryStrToInt(s)) return *v;
  return defaultValue;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string IntToHex(uint32_t value, int digits) {
  char buf[16];
  // Digits is held to 0..8, so the text always fits buf; 255 with 4 digits gives "00FF".
  std::snprintf(buf, sizeof buf, "%0*X", digits < 0 ? 0 : (digits > 8 ? 8 : digits), value);
  return buf;
}

}  // namespace rtl
