/*
 * Converts between verse ranges and their texts, though not symmetrically: parsing keeps only the
 * first verse, while formatting writes both ends.
 */
#include "scripture/index/ranges.h"

#include "library/strings/stringroutines.h"
#include "platform/rtl/format.h"
#include "scripture/index/references.h"
#include "scripture/tables/scriptureconstants.h"

TVerseRange MakeRange(TChapterNo Chapter, int32_t Verse) {
  return {Chapter, Verse, Chapter, Verse};
}

TVerseRange ParseRange(const std::string& S) {
  // "002.255-257" is cut to "002.255" and gives (2, 255, 2, 255).
  const TVerseRef r = ContainsSubStr("-", S) ? ParseRef(TextBefore(S, "-")) : ParseRef(S);
  return MakeRange(r.Chapter, r.Verse);
}

// R is the caller's range copied: the sentinel start is replaced here only.
std::string FormatRange(TVerseRange R, bool WithChapter) {
  // Done before the single-verse test, so a range from the sentinel to verse 1 comes out as "001"
  // and not "001-001".
  if (StartsAtSentinel(R)) R.StartVerse = 1;
  const std::string start =
      WithChapter ? FormatRef(R.StartChapter, R.StartVerse) : ZeroPad(R.StartVerse, 3);
  if (IsSingleVerse(R)) return start;
  return rtl::Format("%s-%s", {start, ZeroPad(R.EndVerse, 3)});
}

bool IsSingleVerse(const TVerseRange& R) { return R.StartVerse == R.EndVerse; }

bool StartsAtSentinel(const TVerseRange& R) { return R.StartVerse == SentinelVerse; }
