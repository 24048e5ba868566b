#pragma once
// Verse reference texts ("002.255"), their integer form (2255) and the titles of well-known
// verses.
#include <cstdint>
#include <string>

#include "scripture/index/versetypes.h"

// ZeroPad(Chapter, 3), ".", ZeroPad(Verse, 3): "002.255"; a longer number keeps its first three
// characters (1, 1000 gives "001.100").
std::string FormatRef(TChapterNo Chapter, int32_t Verse);

// True when the parts before and after the first full stop are both integers (IsInteger).
bool IsRefString(const std::string& S);

// The chapter and verse of a reference text, not range-tested; (0, 0) for a text that is none.
TVerseRef ParseRef(const std::string& S);

// The reference as an integer: FormatRef without its full stop ("002.255" gives 2255). Raises
// EConvertError when that is no integer (a negative chapter or verse).
int32_t RefToNumber(const TVerseRef& R);

// The reverse: ZeroPad(N, 6) with a full stop before its fourth character, parsed (2255 gives
// (2, 255)).
TVerseRef NumberToRef(int32_t N);

// The title of the first well-known verse whose reference equals Ref exactly; Ref itself when
// there is none.
std::string FamousVerseTitle(const std::string& Ref);
std::string FamousVerseTitleOf(TChapterNo Chapter, int32_t Verse);
