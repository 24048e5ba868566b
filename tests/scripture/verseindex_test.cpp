/*
 * Checks the conversion of a chapter and verse to a position in the whole text: the lengths of the
 * earlier chapters, plus the verse, minus one. Verses outside their chapter run on into the
 * neighbouring ones, while sums that leave 32 bits and chapters above 115 raise errors.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/rtl/exceptions.h"
#include "scripture/index/verseindex.h"

TEST(GlobalVerseIndex, CountsEveryVerseFromZeroWithoutTestingItsArguments) {
  const struct {
    int32_t chapter;
    int32_t verse;
    int32_t index;
  } cases[] = {
      {1, 1, 0},
      {1, 7, 6},
      {2, 1, 7},
      {2, 286, 292},
      {3, 1, 293},
      {114, 1, 6230},
      {114, 6, 6235},
      {1, 8, 7},  // past the chapter's end: the index of 2:1
      {2, 0, 6},  // before the chapter's first verse: the index of 1:7
      {1, 0, -1},
      {0, 5, 4},  // a chapter of 1 or less adds no chapter
      {-40, 1, 0},
      {115, 1, 6236},  // all 114 chapters summed
      {1, INT32_MAX, INT32_MAX - 1},
  };
  // For 3:1 the earlier chapters give 7 + 286 = 293, and verse 1 adds nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(GlobalVerseIndex(c.chapter, c.verse), c.index) << c.chapter << ":" << c.verse;
  }
}

TEST(GlobalVerseIndex, RaisesRangeErrorPastChapter115AndOverflowOutside32Bits) {
  EXPECT_THROW(GlobalVerseIndex(116, 1), rtl::ERangeError);
  EXPECT_THROW(GlobalVerseIndex(INT32_MAX, 1), rtl::ERangeError);
  EXPECT_THROW(GlobalVerseIndex(1, INT32_MIN), rtl::EIntOverflow);
  // The 7 verses of chapter 1 push this sum past INT32_MAX.
  EXPECT_THROW(GlobalVerseIndex(2, INT32_MAX), rtl::EIntOverflow);
  EXPECT_THROW(GlobalVerseIndex(INT32_MIN, 1), rtl::EIntOverflow);
}

TEST(GlobalVerseIndex, OfReferenceText) {
  const struct {
    const char* ref;
    int32_t index;
  } cases[] = {
      {"001.001", 0}, {"002.001", 7}, {"114.006", 6235}, {"2.1", 7},          {" 2 .1\t", 7},
      {"abc", -1},    {"", -1},       {"002", -1},       {"002.255-257", -1},
  };
  // Text that does not name one single verse, such as a range, gives -1 instead of an exception.
  for (const auto& c : cases) EXPECT_EQ(GlobalVerseIndexOfRef(c.ref), c.index) << c.ref;
  // A readable reference can still raise an error, so -1 does not cover a chapter that is too
  // high.
  EXPECT_THROW(GlobalVerseIndexOfRef("116.001"), rtl::ERangeError);
}
