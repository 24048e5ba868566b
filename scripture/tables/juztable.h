#pragma once
// The 30 Juz: the reference of each one's first verse, the verse count shown in the Juz list and
// the transliterated opening words.
#include <cstdint>

#include "scripture/tables/texttable.h"

namespace JuzColumns {
inline constexpr uint8_t Start = 0;
inline constexpr uint8_t Verses = 1;
inline constexpr uint8_t Name = 2;
}  // namespace JuzColumns

// Rows indexed by Juz number 1..30.
using TJuzTable = TTextTable<1, 30, 3>;
extern const TJuzTable JuzTable;
