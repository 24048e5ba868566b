#pragma once
// The 114 chapters: name, short name, meaning, place of revelation, verse count, and the index of
// the chapter's first line in a data module (its heading line; the verse lines follow it).
#include <cstdint>

#include "scripture/tables/texttable.h"

// Columns of ChapterTable. Column 1, the short name, is read by nothing and has no constant.
namespace ChapterColumns {
inline constexpr uint8_t Name = 0;
inline constexpr uint8_t Meaning = 2;
inline constexpr uint8_t Place = 3;
inline constexpr uint8_t Verses = 4;
inline constexpr uint8_t LineOffset = 5;
}  // namespace ChapterColumns

// Rows indexed by chapter number 1..114.
using TChapterTable = TTextTable<1, 114, 6>;
extern const TChapterTable ChapterTable;

// The places of revelation, indexed by a chapter's Place cell: "Makka", "Medina".
extern const TTextList<0, 1> RevelationPlaces;
