/*
 * Builds the message for an index outside a list.
 */
#include "platform/rtl/exceptions.h"

namespace rtl {

void ListIndexError(int index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace rtl
