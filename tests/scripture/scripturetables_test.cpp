/*
 * Checks the constant tables of chapters, Juz, alternate names, famous verses and sajda verses,
 * and the texts used for citing. Some tests compare single cells; others derive facts from one
 * table and hold them against another. The verse counts of ChapterTable matter most: line offsets,
 * the validity of references and the distances between Juz starts are all checked against them, so
 * one wrong count can fail several tests. Small helpers first turn the stored text into numbers
 * and chapter and verse pairs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/conversions.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "scripture/tables/altnametable.h"
#include "scripture/tables/arabicchapternames.h"
#include "scripture/tables/chaptertable.h"
#include "scripture/tables/famousversetable.h"
#include "scripture/tables/juztable.h"
#include "scripture/tables/sajdaverses.h"
#include "scripture/tables/scriptureconstants.h"

namespace {

int32_t Verses(int c) { return rtl::StrToInt(ChapterTable.Cell(c, ChapterColumns::Verses)); }
int32_t LineOffset(int c) {
  return rtl::StrToInt(ChapterTable.Cell(c, ChapterColumns::LineOffset));
}

// A stored number is plain decimal digits: no sign, blank or extra leading zero.
bool IsPlainNumber(const std::string& s) {
  auto v = rtl::TryStrToInt(s);
  // Writing the number back and comparing rejects spellings that parse but are not plain, such as
  // 007, which comes back as 7. The test of v comes first, because an empty result must not be
  // dereferenced.
  return v && *v >= 0 && rtl::IntToStr(*v) == s;
}

// Splits a stored reference "ccc.vvv" after checking its exact shape.
std::pair<int, int> SplitRef(const std::string& ref) {
  // EXPECT is used because ASSERT works only in functions that return void.
  EXPECT_EQ(ref.size(), 7u) << ref;
  EXPECT_EQ(ref[3], '.') << ref;
  // For "002.255" the first three characters give 2 and those from index 4 on give 255.
  return {std::stoi(ref.substr(0, 3)), std::stoi(ref.substr(4))};
}

// Verses before chapter c's verse v, counted from 1:1.
int GlobalIndex(std::pair<int, int> ref) {
  // 1:1 gives 0, and 2:1 gives 7 because chapter 1 has seven verses. The last verse, 114:6, gives
  // 6235.
  int i = 0;
  for (int c = 1; c < ref.first; ++c) i += Verses(c);
  return i + ref.second - 1;
}

}  // namespace

TEST(ChapterTable, CellsAsStored) {
  struct Case {
    int chapter;
    int column;
    const char* text;
  } cases[] = {
      {1, ChapterColumns::Name, "Al-Fatiha"},
      {1, 1, "Fatiha"},
      {1, ChapterColumns::Meaning, "The Opening"},
      {2, ChapterColumns::Verses, "286"},
      {2, ChapterColumns::Place, "1"},
      {3, ChapterColumns::Name, "Aal-E-Imran"},
      {3, 1, "Imran"},
      {20, 1, "Ta-Ha"},
      {20, ChapterColumns::Meaning, "Mystic letters Ta-Ha"},
      {36, ChapterColumns::Name, "Ya-Seen"},
      {36, 1, "Seen"},
      {40, ChapterColumns::Name, "Al-Ghafir"},
      {40, ChapterColumns::Meaning, "The Forgiver [God]"},
      {61, ChapterColumns::Name, "As-Saff"},
      {61, 1, "Aaff"},
      {78, ChapterColumns::Name, "an-Naba"},
      {79, ChapterColumns::Name, "an-Naziat"},
      {79, ChapterColumns::Meaning, "Those who Drag Forth, Soul-Snatchers"},
      {87, ChapterColumns::Meaning, "The Most High, Glory to your Lord in The Highest"},
      {108, ChapterColumns::Name, "Al-KauTher"},
      {108, 1, "KauTher"},
      {114, ChapterColumns::Name, "An-Nas"},
      {114, ChapterColumns::Verses, "6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChapterTable.Cell(c.chapter, c.column), c.text) << c.chapter << "/" << c.column;
  }
}

TEST(ChapterTable, EveryCellFilledAndEveryNumberPlain) {
  for (int c = 1; c <= 114; ++c) {
    // Covers the columns by number, so a column added to the table is checked without a change
    // here.
    for (int col = 0; col < TChapterTable::ColumnCount; ++col) {
      EXPECT_FALSE(ChapterTable.Cell(c, col).empty()) << c << "/" << col;
    }
    for (int col : {ChapterColumns::Place, ChapterColumns::Verses, ChapterColumns::LineOffset}) {
      EXPECT_TRUE(IsPlainNumber(ChapterTable.Cell(c, col))) << c << "/" << col;
    }
  }
}

TEST(ChapterTable, VerseCountsAndPlacesHoldTheirInvariants) {
  int total = 0;
  int largest = 1;
  std::vector<int> smallest;
  std::set<int> medina;
  for (int c = 1; c <= 114; ++c) {
    const int v = Verses(c);
    total += v;
    // The strict comparison keeps the first chapter if two share the highest count.
    if (v > Verses(largest)) largest = c;
    // Together with the lower bound of 3 below, this list shows that 3 is the minimum and which
    // chapters have it.
    if (v == 3) smallest.push_back(c);
    EXPECT_GE(v, 3) << c;
    const std::string place = ChapterTable.Cell(c, ChapterColumns::Place);
    // The cell is an index into RevelationPlaces, 0 for Makka and 1 for Medina, so any other text
    // would name no place.
    ASSERT_TRUE(place == "0" || place == "1") << c;
    if (place == "1") medina.insert(c);
  }
  EXPECT_EQ(total, 6236);
  EXPECT_EQ(largest, 2);
  EXPECT_EQ(smallest, (std::vector<int>{103, 108, 110}));
  EXPECT_EQ(medina, (std::set<int>{2,  3,  4,  5,  8,  9,  22, 24, 33, 47, 48, 49,
                                   57, 58, 59, 60, 61, 62, 63, 65, 66, 98, 110}));
}

TEST(ChapterTable, LineOffsetsLeaveOneHeadingLineBeforeEachChapter) {
  EXPECT_EQ(LineOffset(1), 0);
  // The distance is the chapter's verses plus one heading line. Chapter 2 starts at 0 + 7 + 1 = 8
  // and chapter 3 at 8 + 286 + 1 = 295. The loop ends at 113 because each step reads the following
  // chapter.
  for (int c = 1; c < 114; ++c) EXPECT_EQ(LineOffset(c + 1) - LineOffset(c), Verses(c) + 1) << c;
  const std::pair<int, const char*> stored[] = {{2, "8"},   {3, "295"},    {4, "496"},
                                                {5, "673"}, {113, "6337"}, {114, "6343"}};
  for (const auto& [c, text] : stored)
    EXPECT_EQ(ChapterTable.Cell(c, ChapterColumns::LineOffset), text);
  // Adding a verse number to its chapter's offset gives its line, since the heading takes the
  // offset itself: 6343 + 6 = 6349.
  EXPECT_EQ(LineOffset(114) + Verses(114), 6349);  // the last line of a module
}

TEST(ScriptureTables, ReadsOutsideTheDeclaredBoundsRaiseRangeError) {
  // The tables differ in their lowest index. Chapters and Juz count from 1, so row 0 must raise;
  // alternate names, famous verses and sajda verses count from 0 and end at 11, 4 and 18.
  EXPECT_THROW(ChapterTable.Cell(0, ChapterColumns::Name), rtl::ERangeError);
  EXPECT_THROW(ChapterTable.Cell(115, ChapterColumns::Name), rtl::ERangeError);
  // Columns run from 0 to 5, so 6 is the first one past the end.
  EXPECT_THROW(ChapterTable.Cell(1, 6), rtl::ERangeError);
  EXPECT_THROW(ChapterTable.Cell(1, -1), rtl::ERangeError);
  EXPECT_THROW(RevelationPlaces[2], rtl::ERangeError);
  EXPECT_THROW(RevelationPlaces[-1], rtl::ERangeError);
  EXPECT_THROW(ArabicChapterNames[0], rtl::ERangeError);
  EXPECT_THROW(ArabicChapterNames[115], rtl::ERangeError);
  EXPECT_THROW(SajdaVerses[19], rtl::ERangeError);
  EXPECT_THROW(JuzTable.Cell(31, JuzColumns::Start), rtl::ERangeError);
  EXPECT_THROW(JuzTable.Cell(0, JuzColumns::Start), rtl::ERangeError);
  EXPECT_THROW(JuzTable.Cell(1, 3), rtl::ERangeError);
  EXPECT_THROW(AltNameTable.Cell(12, AltNameColumns::Chapter), rtl::ERangeError);
  EXPECT_THROW(FamousVerseTable.Cell(5, FamousColumns::Ref), rtl::ERangeError);
  EXPECT_THROW(FamousVerseTable.Cell(0, 2), rtl::ERangeError);
  // A row index far outside 32 bits is still caught, not wrapped into range.
  EXPECT_THROW(ChapterTable.Cell(int64_t{1} << 32 | 1, 0), rtl::ERangeError);
  EXPECT_EQ(RevelationPlaces[0], "Makka");
  EXPECT_EQ(RevelationPlaces[1], "Medina");
}

TEST(ArabicChapterNames, AreSuraAndTheNameAsDecimalCharacterReferences) {
  EXPECT_EQ(ArabicChapterNames[1],
            "&#1587;&#1608;&#1585;&#1577; &#1575;&#1604;&#1601;&#1575;&#1578;&#1581;&#1577;");
  EXPECT_EQ(ArabicChapterNames[3],
            "&#1587;&#1608;&#1585;&#1577; &#1570;&#1604; &#1593;&#1605;&#1585;&#1575;&#1606;");
  EXPECT_EQ(ArabicChapterNames[50], "&#1587;&#1608;&#1585;&#1577; &#1602;");  // Qaf: one letter
  // The shared first word and the blank after it; what follows is the chapter's own name.
  const std::string prefix = "&#1587;&#1608;&#1585;&#1577; ";
  for (int c = 1; c <= 114; ++c) {
    const std::string s = ArabicChapterNames[c];
    ASSERT_EQ(s.compare(0, prefix.size(), prefix), 0) << c;
    // The name: one or more four-digit references of Arabic letters, blanks only inside chapter 3.
    size_t i = prefix.size();
    int letters = 0;
    while (i < s.size()) {
      if (s[i] == ' ') {
        EXPECT_EQ(c, 3);
        // A blank moves on by one character and does not count as a letter.
        ++i;
        continue;
      }
      ASSERT_EQ(s.compare(i, 2, "&#"), 0) << c;
      // Checked before the next line reads the character at i + 6. A reference takes seven
      // characters: two for the opening, four digits and a semicolon.
      ASSERT_LT(i + 6, s.size()) << c;
      ASSERT_EQ(s[i + 6], ';') << c;
      const int code = std::stoi(s.substr(i + 2, 4));
      // The bounds are 1569 and 1610 in decimal, so four digits are enough for each letter.
      EXPECT_TRUE(code >= 0x621 && code <= 0x64A) << c << ": " << code;
      i += 7;
      ++letters;
    }
    // Catches an entry that consists of the prefix alone.
    EXPECT_GE(letters, 1) << c;
  }
}

TEST(SajdaAndJuz, EveryReferenceNamesAnExistingVerseAndTheListsShareNone) {
  std::set<std::string> sajda;
  for (int i = 0; i <= 18; ++i) {
    const auto ref = SplitRef(SajdaVerses[i]);
    EXPECT_GE(ref.first, 1);
    EXPECT_LE(ref.first, 114);
    EXPECT_GE(ref.second, 1);
    // The upper limit depends on the chapter, so a verse number that is valid elsewhere still
    // fails if this chapter is shorter.
    EXPECT_LE(ref.second, Verses(ref.first)) << SajdaVerses[i];
    sajda.insert(SajdaVerses[i]);
  }
  // A set drops repeats, so 19 entries prove that all the references differ.
  EXPECT_EQ(sajda.size(), 19u);
  int previous = -1;
  for (int j = 1; j <= 30; ++j) {
    const std::string start = JuzTable.Cell(j, JuzColumns::Start);
    const auto ref = SplitRef(start);
    EXPECT_LE(ref.second, Verses(ref.first)) << start;
    // No verse may be both a sajda verse and the start of a Juz.
    EXPECT_EQ(sajda.count(start), 0u) << start;
    EXPECT_GT(GlobalIndex(ref), previous) << j;  // starts ascend
    previous = GlobalIndex(ref);
  }
}

TEST(JuzTable, VerseCountsReachTheNextJuzStartInclusive) {
  EXPECT_EQ(JuzTable.Cell(1, JuzColumns::Start), "002.001");
  EXPECT_EQ(JuzTable.Cell(1, JuzColumns::Name), "Alif-Lam-Meem");
  EXPECT_EQ(JuzTable.Cell(26, JuzColumns::Name), "Hha - Meem");
  EXPECT_EQ(JuzTable.Cell(30, JuzColumns::Verses), "563");
  EXPECT_EQ(JuzTable.Cell(30, JuzColumns::Name), "Aamma");
  for (int j = 1; j <= 30; ++j) {
    ASSERT_TRUE(IsPlainNumber(JuzTable.Cell(j, JuzColumns::Verses))) << j;
    const int listed = rtl::StrToInt(JuzTable.Cell(j, JuzColumns::Verses));
    const int start = GlobalIndex(SplitRef(JuzTable.Cell(j, JuzColumns::Start)));
    // The extra one counts the first verse of the next Juz as well. Juz 1 starts at index 7 and
    // Juz 2 at 148, so the listed count is 149 - 7 = 142. The last Juz has no successor and runs
    // to the total: 6236 - 5673 = 563.
    const int next =
        j < 30 ? GlobalIndex(SplitRef(JuzTable.Cell(j + 1, JuzColumns::Start))) + 1 : 6236;
    EXPECT_EQ(listed, next - start) << j;
    EXPECT_FALSE(JuzTable.Cell(j, JuzColumns::Name).empty()) << j;
  }
}

TEST(AltNameAndFamousVerseTables, RowsAsStored) {
  int previous = 0;
  for (int r = 0; r <= 11; ++r) {
    // Checked with ASSERT so that the conversion on the next line receives a number.
    ASSERT_TRUE(IsPlainNumber(AltNameTable.Cell(r, AltNameColumns::Chapter))) << r;
    const int chapter = rtl::StrToInt(AltNameTable.Cell(r, AltNameColumns::Chapter));
    EXPECT_GT(chapter, previous) << r;  // ascending, each chapter once
    EXPECT_LE(chapter, 114);
    previous = chapter;
  }
  EXPECT_EQ(AltNameTable.Cell(0, AltNameColumns::Name), "Bara'at");
  EXPECT_EQ(AltNameTable.Cell(0, AltNameColumns::Meaning), "Repentance of Immunity");
  EXPECT_EQ(AltNameTable.Cell(8, AltNameColumns::Meaning), "Fraudulant");
  EXPECT_EQ(AltNameTable.Cell(11, AltNameColumns::Chapter), "111");
  EXPECT_EQ(AltNameTable.Cell(11, AltNameColumns::Meaning), "The [Father of] Flame");

  for (int r = 0; r <= 4; ++r) {
    const auto ref = SplitRef(FamousVerseTable.Cell(r, FamousColumns::Ref));
    // Each famous verse must exist in its chapter.
    EXPECT_LE(ref.second, Verses(ref.first)) << r;
  }
  EXPECT_EQ(FamousVerseTable.Cell(2, FamousColumns::Ref), "002.255");
  EXPECT_EQ(FamousVerseTable.Cell(2, FamousColumns::Title), "Ayat-ul-Kursi");
  EXPECT_EQ(FamousVerseTable.Cell(1, FamousColumns::Title), "Al-hamdu lillahi rabbil 'alamin");
}

TEST(ScriptureConstants, CitationFormatFillsItsThreeTexts) {
  // Lies above the 286 verses of the longest chapter, so it can never be mistaken for a real verse
  // number.
  EXPECT_EQ(SentinelVerse, 800);
  // The texts go in as reference, chapter name and note; the note lands on a line of its own.
  EXPECT_EQ(rtl::Format(CitationFormat, {std::string("002.255"), std::string("Al-Baqara [The Cow]"),
                                         std::string("Also referred to as \"Ayat-ul-Kursi\"")}),
            "Al-Qur'an, 002.255 (Al-Baqara [The Cow])\r\nAlso referred to as \"Ayat-ul-Kursi\"");
  // The text sought includes the blank before the first line break and the empty line before
  // "Please", so changing either one fails the test.
  EXPECT_NE(std::string(CopyNotice).find("Qur'an. \r\n\r\nPlease"), std::string::npos);
}
