/*
 * Builds a message by copying the pattern and replacing each directive with the next argument in
 * order. A mismatch raises an error that quotes the pattern.
 */
#include "platform/rtl/format.h"

#include <vector>

#include "platform/rtl/exceptions.h"

namespace rtl {

std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args) {
  const std::vector<FormatArg> list(args);
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 >= pattern.size()) throw EConvertError("Format '" + pattern + "' invalid or incompatible with argument");
    // The letter must follow the "%" directly, so a width as in "%5d" raises the error below.
    const char d = pattern[++i];
    if (d == '%') {
      out += '%';
      continue;
    }
    if (next >= list.size()) throw EConvertError("Format '" + pattern + "' invalid or incompatible with argument");
    // Only a real directive uses up an argument, "%%" does not; arguments left over at the end are
    // ignored.
    const FormatArg& arg = list[next++];
    if ((d == 'd' || d == 'D') && std::holds_alternative<int64_t>(arg)) {
      out += std::to_string(std::get<int64_t>(arg));
    } else if ((d == 's' || d == 'S') && std::holds_alternative<std::string>(arg)) {
      out += std::get<std::string>(arg);
    } else {
      throw EConvertError("Format '" + pattern + "' invalid or incompatible with argument");
    }
  }
  return out;
}

}  // namespace rtl
