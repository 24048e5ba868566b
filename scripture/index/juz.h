#pragma once
// The 30 Juz: names, listed verse counts, first verses, and which Juz a verse starts.
#include <cstdint>
#include <string>

#include "scripture/index/versetypes.h"

// True when N lies in 1..30.
bool IsValidJuz(int32_t N);

// The Juz's name; empty for an invalid Juz.
std::string JuzName(TJuzNo Juz);

// The verse count the Juz list shows; -1 for an invalid Juz.
int32_t JuzVerses(TJuzNo Juz);

// The Juz's first verse. Raises ERangeError for a Juz outside 1..30 (no prior test).
TVerseRef JuzStart(TJuzNo Juz);

// The number of the Juz whose first verse this is, 0 when none. The flag test goes through the
// global index but the search compares reference texts, so 1:8 (the index of 2:1) gives 0.
int32_t JuzIndexAt(TChapterNo Chapter, int32_t Verse);

// True at the first verse of Juz 2 to 30.
bool IsLaterJuzStart(TChapterNo Chapter, int32_t Verse);
