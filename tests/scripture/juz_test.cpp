#include <gtest/gtest.h>

#include <cstdint>

#include "platform/rtl/exceptions.h"
#include "scripture/index/juz.h"
#include "scripture/index/verseflags.h"

TEST(Juz, NamesCountsAndStarts) {
  const struct {
    int32_t juz;
    const char* name;
    int32_t verses;
    TVerseRef start;
  } cases[] = {
      {1, "Alif-Lam-Meem", 142, {2, 1}},
      {14, "Rubama", 227, {15, 2}},
      {26, "Hha - Meem", 195, {46, 2}},
      {30, "Aamma", 563, {78, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(IsValidJuz(c.juz));
    EXPECT_EQ(JuzName(c.juz), c.name) << c.juz;
    EXPECT_EQ(JuzVerses(c.juz), c.verses) << c.juz;
    EXPECT_EQ(JuzStart(c.juz), c.start) << c.juz;
  }
  for (int32_t j : {0, 31, -1, INT32_MAX}) {
    EXPECT_FALSE(IsValidJuz(j)) << j;
    EXPECT_EQ(JuzName(j), "") << j;
    EXPECT_EQ(JuzVerses(j), -1) << j;
    EXPECT_THROW(JuzStart(j), rtl::ERangeError) << j;  // no prior test here
  }
}

TEST(Juz, EveryJuzStartIsFoundBackFromItsVerse) {
  for (int32_t j = 1; j <= 30; ++j) {
    const TVerseRef r = JuzStart(j);
    EXPECT_TRUE(IsJuzStart(r.Chapter, r.Verse)) << j;
    EXPECT_EQ(JuzIndexAt(r.Chapter, r.Verse), j);
    EXPECT_EQ(IsLaterJuzStart(r.Chapter, r.Verse), j >= 2) << j;
    // The verse after a start starts nothing.
    EXPECT_EQ(JuzIndexAt(r.Chapter, r.Verse + 1), 0) << j;
    EXPECT_FALSE(IsLaterJuzStart(r.Chapter, r.Verse + 1)) << j;
  }
}

TEST(Juz, AVerseNumberPastItsChapterIsFlaggedButStartsNoJuz) {
  // 1:8 has the global index of 2:1, the start of Juz 1, but its reference text is another.
  EXPECT_TRUE(IsJuzStart(1, 8));
  EXPECT_EQ(JuzIndexAt(1, 8), 0);
  EXPECT_FALSE(IsLaterJuzStart(1, 8));
  // 2:142 is reached again as 1:149; only the real reference finds Juz 2.
  EXPECT_TRUE(IsJuzStart(1, 149));
  EXPECT_EQ(JuzIndexAt(1, 149), 0);
  EXPECT_FALSE(IsLaterJuzStart(1, 149));
  EXPECT_FALSE(IsJuzStart(78, 1));
  EXPECT_EQ(JuzIndexAt(78, 1), 0);
  EXPECT_THROW(JuzIndexAt(1, 0), rtl::ERangeError);
  EXPECT_THROW(IsLaterJuzStart(114, 8), rtl::ERangeError);
}
