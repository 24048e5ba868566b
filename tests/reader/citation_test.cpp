#include <gtest/gtest.h>

#include "reader/pages/citation.h"

TEST(MakeReferenceText, FirstLineCitesTheRangeSecondLineOnlyATitleAskedFor) {
  const struct {
    TVerseRange range;
    bool withAlias;
    const char* text;
  } cases[] = {
      {{2, 255, 2, 255}, true, "Al-Qur'an, 002.255 (Al-Baqara [The Cow])\r\nAlso referred to as \"Ayat-ul-Kursi\""},
      {{2, 255, 2, 255}, false, "Al-Qur'an, 002.255 (Al-Baqara [The Cow])\r\n"},
      // A range gets no alias, even when it starts at a verse with a title.
      {{2, 255, 2, 257}, true, "Al-Qur'an, 002.255-257 (Al-Baqara [The Cow])\r\n"},
      // A verse without a title.
      {{2, 1, 2, 1}, true, "Al-Qur'an, 002.001 (Al-Baqara [The Cow])\r\n"},
      {{4, 82, 4, 82}, false, "Al-Qur'an, 004.082 (An-Nisa [Women])\r\n"},
      // The end chapter is never read.
      {{10, 37, 99, 40}, true, "Al-Qur'an, 010.037-040 (Yunus [Jonah])\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TVerseRange range = c.range;
    EXPECT_EQ(MakeReferenceText(range, c.withAlias), c.text);
    EXPECT_EQ(range, c.range);
  }
}
