/*
 * Checks how verse ranges are written as text, read back from text and tested for two properties.
 * Writing and reading are not inverses: 2:255 to 2:257 is written as 002.255-257 but read back as
 * the single verse 2:255. Tables of cases drive these two tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "scripture/index/ranges.h"

// A sentinel start of 800 becomes 1 before the verses are compared, so 800 to 1 prints one verse.
// Numbers are compared in full but shown in three characters, hence 100-100 for 1000 to 1001.
TEST(Ranges, FormatRange) {
  const struct {
    TVerseRange range;
    bool withChapter;
    const char* text;
  } cases[] = {
      {{2, 255, 2, 255}, true, "002.255"},       {{2, 255, 2, 255}, false, "255"},
      {{2, 255, 2, 257}, true, "002.255-257"},   {{2, 255, 2, 257}, false, "255-257"},
      {{36, 800, 36, 83}, true, "036.001-083"},  // a sentinel start shows from verse 1
      {{36, 800, 36, 83}, false, "001-083"},     {{36, 800, 36, 1}, true, "036.001"},
      {{36, 800, 36, 800}, true, "036.001-800"},  // single only before the start is replaced
      {{3, 5, 4, 5}, true, "003.005"},            // the end chapter is neither compared nor shown
      {{2, 1000, 2, 1001}, true, "002.100-100"},
  };
  for (const auto& c : cases) {
    TVerseRange r = c.range;
    EXPECT_EQ(FormatRange(r, c.withChapter), c.text) << c.text;
    // Replacing a sentinel start must not reach the variable passed in.
    EXPECT_EQ(r, c.range) << "the caller's range changed: " << c.text;
  }
}

TEST(Ranges, ParseRangeReadsOnlyTheStartVerse) {
  const struct {
    const char* text;
    TVerseRange range;
  } cases[] = {
      {"002.255-257", {2, 255, 2, 255}},
      {"002.255", {2, 255, 2, 255}},
      {"002.255-x", {2, 255, 2, 255}},
      {"036.001-083-100", {36, 1, 36, 1}},
      {"-002.255", {0, 0, 0, 0}},  // nothing before the hyphen
      {"x", {0, 0, 0, 0}},
      {"", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseRange(c.text), c.range) << c.text;
}

TEST(Ranges, MakeRangeAndTests) {
  EXPECT_EQ(MakeRange(2, 255), (TVerseRange{2, 255, 2, 255}));
  // Chapters are ignored here too: 2:5 to 9:5 counts as single.
  EXPECT_TRUE(IsSingleVerse({2, 5, 9, 5}));
  EXPECT_FALSE(IsSingleVerse({2, 5, 2, 6}));
  EXPECT_TRUE(StartsAtSentinel({36, 800, 36, 83}));
  EXPECT_FALSE(StartsAtSentinel({36, 1, 36, 800}));
}
