#pragma once
// Number <-> text conversions with the runtime's rules.
#include <cstdint>
#include <optional>
#include <string>

namespace rtl {

// Reads a signed 32-bit integer: leading spaces are skipped, then an
// optional sign, then decimal digits, or "$", "0x" or "0X" followed by hexadecimal digits.
// Nothing may follow. Returns nothing for a text that is no such number or out of range.
std::optional<int32_t> TryStrToInt(const std::string& s);

// As TryStrToInt; raises EConvertError "'<s>' is not a valid integer value" on failure.
int32_t StrToInt(const std::string& s);

// As TryStrToInt; gives Default on failure.
int32_t StrToIntDef(const std::string& s, int32_t defaultValue);

std::string IntToStr(int64_t value);

// Upper-case hexadecimal, zero-padded to at least Digits digits.
std::string IntToHex(uint32_t value, int digits);

}  // namespace rtl
