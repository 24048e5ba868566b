#pragma once
// The global verse index: all verses of all chapters counted in chapter order from 0.
#include <cstdint>
#include <string>

#include "scripture/index/versetypes.h"

// The verse counts of chapters 1 .. Chapter - 1, plus Verse - 1, summed afresh on each call.
// Neither argument is tested: a verse beyond its chapter's count lands in a later chapter
// (1:8 gives 7, the index of 2:1). Raises ERangeError for a chapter of 116 or more and
// EIntOverflow when the sum does not fit 32 bits.
TVerseIndex GlobalVerseIndex(TChapterNo Chapter, int32_t Verse);

// GlobalVerseIndex of the reference ParseRef reads from Ref; -1 for a text that is no reference.
TVerseIndex GlobalVerseIndexOfRef(const std::string& Ref);
