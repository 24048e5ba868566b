/*
 * Checks the flag table cell by cell against fixed lists of verse indexes, then the lookups by
 * chapter and verse, and last the errors for positions outside the table. The indexes count from
 * zero through the whole text, so 2:1 has index 7, after the seven verses of chapter 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "platform/rtl/exceptions.h"
#include "scripture/index/verseflags.h"
#include "scripture/tables/verseflagbits.h"

TEST(VerseFlags, MarkExactlyTheProstrationVersesAndJuzStarts) {
  std::map<int32_t, uint8_t> expected;
  for (int32_t i : {1159, 1721, 1949, 1950, 2137, 2307, 2612, 2671, 2914, 3183, 3184, 3517, 3993,
                    3994, 4255, 4845, 5903, 5904, 6124}) {
    expected[i] = SajdaFlag;
  }
  for (int32_t i :
       {7,    148,  259,  384,  516,  640,  751,  899,  1041, 1200, 1328, 1478, 1648, 1803, 2029,
        2214, 2483, 2673, 2875, 3218, 3384, 3563, 3726, 4089, 4264, 4511, 4705, 5104, 5241, 5673}) {
    expected[i] = JuzStartFlag;
  }
  // 19 prostration verses and 30 juz starts give 49 keys only if no index stands in both lists;
  // the second loop would overwrite a shared one.
  ASSERT_EQ(expected.size(), 49u);
  const TVerseFlagArray& flags = VerseFlags();
  // There are 6237 cells, 0 to 6236: one for each verse and a spare one at the end that must stay
  // zero.
  for (int32_t i = 0; i <= 6236; ++i) {
    const auto it = expected.find(i);
    EXPECT_EQ(flags[i], it == expected.end() ? 0 : it->second) << i;
  }
  EXPECT_THROW(flags[6237], rtl::ERangeError);
  EXPECT_THROW(flags[-1], rtl::ERangeError);

  // Building again writes the same bytes.
  BuildVerseFlags();
  for (const auto& [i, flag] : expected) EXPECT_EQ(VerseFlags()[i], flag) << i;
}

TEST(VerseFlags, TestsByChapterAndVerse) {
  const struct {
    int32_t chapter;
    int32_t verse;
    bool sajda;
    bool juzStart;
  } cases[] = {
      {96, 19, true, false},  {7, 206, true, false}, {16, 49, true, false}, {16, 50, true, false},
      {16, 51, false, false}, {2, 1, false, true},   {2, 142, false, true}, {78, 1, false, false},
      {78, 2, false, true},   {1, 8, false, true},   {1, 1, false, false},  {114, 6, false, false},
      {114, 7, false, false},  // the spare cell after the last verse
  };
  // 1:8 counts as a juz start because it resolves to index 7, the cell of 2:1.
  for (const auto& c : cases) {
    EXPECT_EQ(IsSajdaVerse(c.chapter, c.verse), c.sajda) << c.chapter << ":" << c.verse;
    EXPECT_EQ(IsJuzStart(c.chapter, c.verse), c.juzStart) << c.chapter << ":" << c.verse;
  }
  // Every bit of the mask must be set.
  EXPECT_FALSE(TestVerseFlag(96, 19, SajdaFlag | JuzStartFlag));
  // An empty mask asks for no bit, so the answer is true whatever the cell holds.
  EXPECT_TRUE(TestVerseFlag(96, 19, 0));
}

TEST(VerseFlags, IndexOutsideTheArrayRaisesRangeError) {
  const struct {
    int32_t chapter;
    int32_t verse;
  } cases[] = {{1, 0}, {114, 8}, {115, 2}, {0, 0}, {-1, -5}};
  // 1:0 gives index -1 and 114:8 gives 6237, one step outside the array at either end.
  for (const auto& c : cases) {
    EXPECT_THROW(IsSajdaVerse(c.chapter, c.verse), rtl::ERangeError) << c.chapter << ":" << c.verse;
    EXPECT_THROW(IsJuzStart(c.chapter, c.verse), rtl::ERangeError) << c.chapter << ":" << c.verse;
  }
  EXPECT_THROW(IsSajdaVerse(116, 1), rtl::ERangeError);
  EXPECT_THROW(IsSajdaVerse(2, INT32_MAX), rtl::EIntOverflow);
}
