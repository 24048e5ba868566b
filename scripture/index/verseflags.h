#pragma once
// One flag byte per verse, by global verse index: SajdaFlag on the verses of prostration,
// JuzStartFlag on the first verse of each Juz, 0 elsewhere. Cell 6236 belongs to no verse.
#include <cstdint>

#include "scripture/index/versetypes.h"
#include "scripture/tables/boundedarray.h"

using TVerseFlagArray = TBoundedArray<uint8_t, 0, 6236>;

// The flags, built by BuildVerseFlags on the first call (a function-local static, so they are
// complete before anything can read them) and only read afterwards.
const TVerseFlagArray& VerseFlags();

// Marks every prostration verse, then every Juz start. Raises ERangeError for a table reference
// outside the array. VerseFlags() runs it once; running it again writes the same bytes.
void BuildVerseFlags();

// True when every bit of Mask is set in the flags of the verse. Raises ERangeError when the
// verse's global index lies outside 0..6236 (verse 0 of chapter 1, for one).
bool TestVerseFlag(TChapterNo Chapter, int32_t Verse, uint8_t Mask);

bool IsSajdaVerse(TChapterNo Chapter, int32_t Verse);
bool IsJuzStart(TChapterNo Chapter, int32_t Verse);
