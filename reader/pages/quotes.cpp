/*
 * Joins a verse's text with its citation, for a given row of AboutQuotes or a random one. One
 * reference from the row drives both the verse lookup and the citation, so the two agree.
 */
#include "reader/pages/quotes.h"

#include <chrono>
#include <random>

#include "library/strings/stringroutines.h"
#include "platform/rtl/checked.h"
#include "reader/pages/citation.h"
#include "scripture/index/ranges.h"
#include "scripture/modules/quranhelper.h"

std::string AboutQuote(TQuranHelper& Translation, int Row) {
  rtl::CheckRange(Row, 0, static_cast<int>(AboutQuotes.size()) - 1);
  const std::string ref = AboutQuotes[Row][0];
  const std::string text = QuoteText(Translation.GetVerseByRef(ref));
  return text + "\r\n\r\n" + MakeReferenceText(ParseRange(ref), false) + AboutQuotes[Row][1];
}

std::string RandomQuote(TQuranHelper* Translation) {
  if (Translation == nullptr) return "";
  std::mt19937 generator(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  // Both ends are inclusive, hence the size less one; the row drawn passes AboutQuote's range
  // check.
  std::uniform_int_distribution<int> row(0, static_cast<int>(AboutQuotes.size()) - 1);
  return AboutQuote(*Translation, row(generator));
}
