/*
 * Checks the chapter tables at their first and last rows, just outside them and at some rows
 * between. Numbers outside 1 to 114 are handled in two ways: VerseCount throws, while the place
 * and name lookups return an empty string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/rtl/exceptions.h"
#include "scripture/index/chapters.h"

TEST(Chapters, ValidityVerseCountsAndPlaces) {
  EXPECT_FALSE(IsValidChapter(0));
  EXPECT_TRUE(IsValidChapter(1));
  EXPECT_TRUE(IsValidChapter(114));
  EXPECT_FALSE(IsValidChapter(115));
  EXPECT_FALSE(IsValidChapter(INT32_MIN));

  EXPECT_EQ(VerseCount(1), 7);
  EXPECT_EQ(VerseCount(2), 286);
  EXPECT_EQ(VerseCount(114), 6);
  for (int32_t c : {0, -1, 115, INT32_MAX}) EXPECT_THROW(VerseCount(c), rtl::ERangeError) << c;

  const struct {
    int32_t chapter;
    const char* place;
  } places[] = {{1, "Makka"}, {2, "Medina"}, {110, "Medina"}, {114, "Makka"}, {0, ""}, {115, ""}};
  for (const auto& p : places) EXPECT_EQ(RevelationPlace(p.chapter), p.place) << p.chapter;
}

TEST(Chapters, ChapterNameByKind) {
  const struct {
    int32_t chapter;
    // Kind 0 gives the transliterated name, 1 the English one, 2 both as "name [meaning]", and 3
    // the Arabic name as numeric character references.
    uint8_t kind;
    const char* name;
  } cases[] = {
      {1, 0, "Al-Fatiha"},
      {1, 1, "The Opening"},
      {1, 2, "Al-Fatiha [The Opening]"},
      {2, 2, "Al-Baqara [The Cow]"},
      {40, 2, "Al-Ghafir [The Forgiver [God]]"},
      {78, 0, "an-Naba"},
      {108, 2, "Al-KauTher [Abundance, Plenty]"},
      {50, 3, "&#1587;&#1608;&#1585;&#1577; &#1602;"},
      {1, 4, ""},  // no such kind
      {1, 255, ""},
      {0, 0, ""},
      {115, 2, ""},
      {-1, 3, ""},
  };
  for (const auto& c : cases) {
    // The cast makes a failure print the kind as a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(ChapterName(c.chapter, c.kind), c.name) << c.chapter << "/" << int(c.kind);
  }
}

TEST(Chapters, AltChapterNameByKind) {
  const struct {
    int32_t chapter;
    // Kinds 0 to 2 work as for ChapterName, but 3 gives an empty string, as does a chapter with no
    // second name.
    uint8_t kind;
    const char* name;
  } cases[] = {
      {9, 0, "Bara'at"},
      {9, 1, "Repentance of Immunity"},
      {9, 2, "Bara'at [Repentance of Immunity]"},
      {111, 2, "Lahab [The [Father of] Flame]"},  // the last row is reached
      {99, 2, "Zilzal [The Convulsion, The Earthquake]"},
      {9, 3, ""},  // no such kind
      {1, 2, ""},  // no alternate name
      {0, 2, ""},
      {115, 2, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AltChapterName(c.chapter, c.kind), c.name) << c.chapter << "/" << int(c.kind);
  }
}
