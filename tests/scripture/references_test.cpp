/*
 * Checks the conversions between three forms of a verse reference: text such as 002.255, a chapter
 * and verse pair, and a single number such as 2255. Unusable text or numbers give the pair 0:0,
 * while a pair with a negative part throws when turned into a number. One test sends each verse of
 * each chapter through the conversions and back, and the last looks up titles of well-known
 * verses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/rtl/exceptions.h"
#include "scripture/index/chapters.h"
#include "scripture/index/references.h"

TEST(References, FormatRef) {
  const struct {
    int32_t chapter;
    int32_t verse;
    const char* text;
  } cases[] = {
      {2, 255, "002.255"},  {114, 6, "114.006"}, {1, 1, "001.001"},
      {1, 1000, "001.100"},  // a longer number keeps its first three characters
      {0, 0, "000.000"},    {-5, 7, "0-5.007"},
  };
  // Zeros are put in front of the sign, so -5 fills three characters as 0-5.
  for (const auto& c : cases) EXPECT_EQ(FormatRef(c.chapter, c.verse), c.text);
}

TEST(References, IsRefStringAndParseRef) {
  const struct {
    const char* text;
    bool isRef;
    TVerseRef ref;
  } cases[] = {
      {"002.255", true, {2, 255}},
      {"2.255", true, {2, 255}},
      {" 2 .\t255 ", true, {2, 255}},  // each part trimmed as IsInteger trims it
      {"$10.0x1F", true, {16, 31}},
      {"-3.-4", true, {-3, -4}},  // values are not range-tested
      {"0.0", true, {0, 0}},
      {"002", false, {0, 0}},
      {"A.1", false, {0, 0}},
      {"002.255-257", false, {0, 0}},
      {"1.2.3", false, {0, 0}},  // the part after the first full stop is "2.3"
      {".1", false, {0, 0}},
      {"1.", false, {0, 0}},
      {"", false, {0, 0}},
      {"abc", false, {0, 0}},
      {"2147483648.1", false, {0, 0}},
  };
  for (const auto& c : cases) {
    // The pair 0:0 stands both for bad text and for a valid "0.0", so only IsRefString tells the
    // two apart.
    EXPECT_EQ(IsRefString(c.text), c.isRef) << c.text;
    EXPECT_EQ(ParseRef(c.text), c.ref) << c.text;
  }
}

TEST(References, NumberForms) {
  const struct {
    TVerseRef ref;
    int32_t number;
  } toNumber[] = {
      {{2, 255}, 2255}, {{114, 6}, 114006}, {{1, 1}, 1001}, {{0, 0}, 0}, {{1, 1000}, 1100}};
  // The number follows the shortened text: 1:1000 is written 001.100 and so gives 1100, not 2000.
  for (const auto& c : toNumber) EXPECT_EQ(RefToNumber(c.ref), c.number) << c.number;
  for (TVerseRef r : {TVerseRef{-2, 5}, TVerseRef{2, -5}}) {
    EXPECT_THROW(RefToNumber(r), rtl::EConvertError) << r.Chapter << ":" << r.Verse;
  }

  const struct {
    int32_t number;
    TVerseRef ref;
  } toRef[] = {
      {2255, {2, 255}}, {114006, {114, 6}}, {0, {0, 0}},
      {1, {0, 1}},      {2001, {2, 1}},     {1234567, {123, 456}},  // cut to six digits first
      {-5, {0, 0}},  // "0000-5" gives "000.0-5", no reference
  };
  // The number is read as six digits, three for each part: 2255 becomes 002255 and then 2:255.
  for (const auto& c : toRef) EXPECT_EQ(NumberToRef(c.number), c.ref) << c.number;
}

TEST(References, EveryVerseSurvivesTheNumberRoundTrip) {
  for (int32_t c = 1; c <= 114; ++c) {
    for (int32_t v = 1; v <= VerseCount(c); ++v) {
      const TVerseRef r{c, v};
      ASSERT_EQ(NumberToRef(RefToNumber(r)), r) << c << ":" << v;
      ASSERT_EQ(ParseRef(FormatRef(c, v)), r) << c << ":" << v;
    }
  }
}

// A verse without a title gets its formatted reference instead, and unknown text comes back
// unchanged.
TEST(References, FamousVerseTitles) {
  EXPECT_EQ(FamousVerseTitleOf(2, 255), "Ayat-ul-Kursi");
  EXPECT_EQ(FamousVerseTitleOf(1, 1), "Bismi Allahi arrahmani arraheem");
  EXPECT_EQ(FamousVerseTitleOf(97, 3), "Laylat Al-Qadr");
  EXPECT_EQ(FamousVerseTitleOf(2, 254), "002.254");
  EXPECT_EQ(FamousVerseTitle("036.001"), "Heart of Qur'an");
  // Whole text, exact: other spellings of the same verse are not recognised.
  EXPECT_EQ(FamousVerseTitle("2.255"), "2.255");
  EXPECT_EQ(FamousVerseTitle("002.255 "), "002.255 ");
  EXPECT_EQ(FamousVerseTitle(""), "");
}
