#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/rtl/exceptions.h"
#include "reader/pages/quotes.h"
#include "scripture/modules/qurandllhelper.h"
#include "tests/reader/realmodules.h"

using testsupport::DataVerse;
using testsupport::TranslationModule;

namespace {

// A verse in quotes, then its citation. Appended part by part: GCC 12 at -O3 reports a false
// -Wrestrict for a literal put before a string with +.
std::string Quote(const std::string& verse, const std::string& citation) {
  std::string quote = "\"";
  quote += verse;
  quote += "\"\r\n\r\n";
  quote += citation;
  return quote;
}

// The two quotes, written out from the data.
std::string Expected(int row) {
  if (row == 0)
    return Quote(DataVerse("english.txt", 4, 82),
                 "Al-Qur'an, 004.082 (An-Nisa [Women])\r\n...Authenticity of Qur'an");
  return Quote(DataVerse("english.txt", 10, 37),
               "Al-Qur'an, 010.037 (Yunus [Jonah])\r\n...Qur'an - A confirmation of past Revelations");
}

}  // namespace

TEST(AboutQuotes, EachRowQuotesItsVerseThenCitesItUnderItsTitle) {
  EXPECT_EQ(AboutQuote(TranslationModule(), 0), Expected(0));
  EXPECT_EQ(AboutQuote(TranslationModule(), 1), Expected(1));
  EXPECT_THROW(AboutQuote(TranslationModule(), 2), rtl::ERangeError);
  EXPECT_THROW(AboutQuote(TranslationModule(), -1), rtl::ERangeError);
}

TEST(AboutQuotes, RandomQuoteGivesEitherRowAndNothingWithoutAModule) {
  EXPECT_EQ(RandomQuote(nullptr), "");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string quote = RandomQuote(&TranslationModule());
    ASSERT_TRUE(quote == Expected(0) || quote == Expected(1)) << quote;
    seen.insert(quote);
  }
  EXPECT_EQ(seen.size(), 2u);
}
