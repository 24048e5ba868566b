/*
 * Formats identifiers as text and raises the error for malformed ones.
 */
#include "platform/com/guid.h"

#include <cstdio>

namespace com {

namespace detail {

// Not constexpr, so a malformed identifier in a constant expression stops compilation instead of
// raising.
void InvalidGUID(std::string_view text) {
  throw EOleError("Invalid class string \"" + std::string(text) + "\"");
}

}  // namespace detail

std::string GUIDToString(const TGUID& guid) {
  // 38 characters and the terminating null.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(guid.D1), static_cast<unsigned>(guid.D2),
                static_cast<unsigned>(guid.D3), guid.D4[0], guid.D4[1], guid.D4[2], guid.D4[3],
                guid.D4[4], guid.D4[5], guid.D4[6], guid.D4[7]);
  return text;
}

}  // namespace com
