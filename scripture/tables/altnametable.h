#pragma once
// Alternate names of twelve chapters, one row each, in ascending chapter order.
#include <cstdint>

#include "scripture/tables/texttable.h"

namespace AltNameColumns {
inline constexpr uint8_t Chapter = 0;
inline constexpr uint8_t Name = 1;
inline constexpr uint8_t Meaning = 2;
}  // namespace AltNameColumns

using TAltNameTable = TTextTable<0, 11, 3>;
extern const TAltNameTable AltNameTable;
