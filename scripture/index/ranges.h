#pragma once
// Verse ranges within one chapter and their texts ("002.255-257").
#include <cstdint>
#include <string>

#include "scripture/index/versetypes.h"

// The single-verse range (Chapter, Verse, Chapter, Verse).
TVerseRange MakeRange(TChapterNo Chapter, int32_t Verse);

// The single verse that the reference before the first hyphen names; what follows a hyphen is
// not read. (0, 0, 0, 0) for a text that is no reference.
TVerseRange ParseRange(const std::string& S);

// "ccc.vvv" or "vvv" for a single verse, with "-" and the three-digit end verse otherwise; a
// range that starts at SentinelVerse is shown from verse 1.
std::string FormatRange(TVerseRange R, bool WithChapter);

// True when start and end verse are equal; the chapters are not compared.
bool IsSingleVerse(const TVerseRange& R);

// True when the range starts at SentinelVerse.
bool StartsAtSentinel(const TVerseRange& R);
