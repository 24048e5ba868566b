#pragma once
// Format for the "%s" and "%d" directives the program's messages use ("%%" gives one "%").
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace rtl {

using FormatArg = std::variant<int64_t, std::string>;

// Raises EConvertError when a directive has no argument or one of the wrong kind.
std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args);

}  // namespace rtl
