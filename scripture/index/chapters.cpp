/*
 * Answers questions about a chapter by reading text cells from constant tables, converting the
 * numeric ones on each call. RevelationPlace and ChapterName test the chapter first and return an
 * empty text for a bad one, while VerseCount leaves that to the table's own range check. No state
 * is kept between calls.
 */
#include "scripture/index/chapters.h"

#include "platform/rtl/conversions.h"
#include "scripture/tables/altnametable.h"
#include "scripture/tables/arabicchapternames.h"
#include "scripture/tables/chaptertable.h"

bool IsValidChapter(int32_t N) { return N >= TChapterTable::LowRow && N <= TChapterTable::HighRow; }

int32_t VerseCount(TChapterNo Chapter) {
  return rtl::StrToInt(ChapterTable.Cell(Chapter, ChapterColumns::Verses));
}

std::string RevelationPlace(TChapterNo Chapter) {
  if (!IsValidChapter(Chapter)) return {};
  // The Place cell holds a number that serves as the index into RevelationPlaces, so the order of
  // that array must agree with the table.
  return RevelationPlaces[rtl::StrToInt(ChapterTable.Cell(Chapter, ChapterColumns::Place))];
}

std::string ChapterName(TChapterNo Chapter, uint8_t Kind) {
  // The range test above has to precede every case, since each one uses Chapter as a table index.
  if (!IsValidChapter(Chapter)) return {};
  switch (Kind) {
    case 0:
      return ChapterTable.Cell(Chapter, ChapterColumns::Name);
    case 1:
      return ChapterTable.Cell(Chapter, ChapterColumns::Meaning);
    case 2:
      return ChapterTable.Cell(Chapter, ChapterColumns::Name) + " [" +
             ChapterTable.Cell(Chapter, ChapterColumns::Meaning) + "]";
    case 3:
      return ArabicChapterNames[Chapter];
    default:
      return {};
  }
}

std::string AltChapterName(TChapterNo Chapter, uint8_t Kind) {
  std::string S;
  // Every row is looked at; each chapter has at most one.
  for (int32_t row = TAltNameTable::LowRow; row <= TAltNameTable::HighRow; ++row) {
    // Chapter is compared here and never used as an index, so it needs no range test: a number
    // that no row carries leaves S empty, as does an unknown Kind.
    if (rtl::StrToInt(AltNameTable.Cell(row, AltNameColumns::Chapter)) != Chapter) continue;
    switch (Kind) {
      case 0:
        S = AltNameTable.Cell(row, AltNameColumns::Name);
        break;
      case 1:
        S = AltNameTable.Cell(row, AltNameColumns::Meaning);
        break;
      case 2:
        S = AltNameTable.Cell(row, AltNameColumns::Name) + " [" +
            AltNameTable.Cell(row, AltNameColumns::Meaning) + "]";
        break;
      default:
        break;
    }
  }
  return S;
}
