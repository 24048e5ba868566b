#pragma once
// Well-known verses by reference text, with the titles they are known by.
#include <cstdint>

#include "scripture/tables/texttable.h"

namespace FamousColumns {
inline constexpr int32_t Ref = 0;
inline constexpr int32_t Title = 1;
}  // namespace FamousColumns

using TFamousVerseTable = TTextTable<0, 4, 2>;
extern const TFamousVerseTable FamousVerseTable;
