/*
 * Fills one shared array of flag bytes from the Sajda and Juz tables on first use and answers
 * verse queries from it. Writing goes through FlagStore and reading through VerseFlags, which
 * makes sure the array has been built.
 */
#include "scripture/index/verseflags.h"

#include <string>

#include "scripture/index/verseindex.h"
#include "scripture/tables/juztable.h"
#include "scripture/tables/sajdaverses.h"
#include "scripture/tables/verseflagbits.h"

namespace {

TVerseFlagArray& FlagStore() {
  static TVerseFlagArray flags{};
  return flags;
}

// The whole byte takes the flag: the two lists share no verse.
void MarkVerse(const std::string& ref, uint8_t flag) {
  // A text that is no reference gives index -1, which the bounded array rejects with ERangeError.
  FlagStore()[GlobalVerseIndexOfRef(ref)] = flag;
}

}  // namespace

void BuildVerseFlags() {
  for (int32_t i = SajdaVerses.LowBound; i <= SajdaVerses.HighBound; ++i)
    MarkVerse(SajdaVerses[i], SajdaFlag);
  for (int32_t j = TJuzTable::LowRow; j <= TJuzTable::HighRow; ++j) {
    MarkVerse(JuzTable.Cell(j, JuzColumns::Start), JuzStartFlag);
  }
}

const TVerseFlagArray& VerseFlags() {
  // The static's initialiser runs the build once. BuildVerseFlags must not call VerseFlags,
  // directly or through a query, because that would re-enter this initialisation while it is still
  // running.
  static const bool built = (BuildVerseFlags(), true);
  (void)built;
  return FlagStore();
}

bool TestVerseFlag(TChapterNo Chapter, int32_t Verse, uint8_t Mask) {
  const TVerseIndex i = GlobalVerseIndex(Chapter, Verse);
  // Comparing with Mask demands all its bits, not just one; a Mask of 0 is true for any valid
  // index.
  return (VerseFlags()[i] & Mask) == Mask;
}

bool IsSajdaVerse(TChapterNo Chapter, int32_t Verse) {
  return TestVerseFlag(Chapter, Verse, SajdaFlag);
}

bool IsJuzStart(TChapterNo Chapter, int32_t Verse) {
  return TestVerseFlag(Chapter, Verse, JuzStartFlag);
}
