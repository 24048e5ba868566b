#pragma once
// Chapter numbers, verse counts, places of revelation and chapter names.
#include <cstdint>
#include <string>

#include "scripture/index/versetypes.h"

// True when N lies in 1..114.
bool IsValidChapter(int32_t N);

// The chapter's verse count. Raises ERangeError for a chapter outside 1..114 (no prior test).
int32_t VerseCount(TChapterNo Chapter);

// "Makka" or "Medina"; empty for an invalid chapter.
std::string RevelationPlace(TChapterNo Chapter);

// By kind: 0 the name ("Al-Fatiha"), 1 the meaning ("The Opening"), 2 the caption
// ("Al-Fatiha [The Opening]"), 3 the Arabic name as character references. Empty for an invalid
// chapter or any other kind.
std::string ChapterName(TChapterNo Chapter, uint8_t Kind);

// The chapter's alternate name by kind: 0 the name, 1 its meaning, 2 "name [meaning]"; empty for a
// chapter without one or any other kind.
std::string AltChapterName(TChapterNo Chapter, uint8_t Kind);
