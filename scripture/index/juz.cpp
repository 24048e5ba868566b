/*
 * Reads the Juz table by number, and in reverse finds the Juz that a verse starts. The reverse
 * lookup asks the verse flags first and searches the table only for a flagged verse.
 */
#include "scripture/index/juz.h"

#include "platform/rtl/conversions.h"
#include "scripture/index/references.h"
#include "scripture/index/verseflags.h"
#include "scripture/tables/juztable.h"

bool IsValidJuz(int32_t N) { return N >= TJuzTable::LowRow && N <= TJuzTable::HighRow; }

std::string JuzName(TJuzNo Juz) {
  if (!IsValidJuz(Juz)) return {};
  return JuzTable.Cell(Juz, JuzColumns::Name);
}

int32_t JuzVerses(TJuzNo Juz) {
  if (!IsValidJuz(Juz)) return -1;
  return rtl::StrToInt(JuzTable.Cell(Juz, JuzColumns::Verses));
}

TVerseRef JuzStart(TJuzNo Juz) { return ParseRef(JuzTable.Cell(Juz, JuzColumns::Start)); }

int32_t JuzIndexAt(TChapterNo Chapter, int32_t Verse) {
  if (!IsJuzStart(Chapter, Verse)) return 0;
  const std::string ref = FormatRef(Chapter, Verse);
  for (int32_t j = TJuzTable::LowRow; j <= TJuzTable::HighRow; ++j) {
    // The comparison is by text, so the table's start cells must have the padded form of
    // FormatRef: "2.142" would not match "002.142", although ParseRef reads both alike.
    if (JuzTable.Cell(j, JuzColumns::Start) == ref) return j;
  }
  return 0;
}

bool IsLaterJuzStart(TChapterNo Chapter, int32_t Verse) {
  if (!IsJuzStart(Chapter, Verse)) return false;
  const int32_t juz = JuzIndexAt(Chapter, Verse);
  // The lower bound of 2 shuts out Juz 1 as well as the 0 that means no match.
  return juz >= 2 && juz <= TJuzTable::HighRow;
}
