/*
 * Checks the free text routines mostly with tables of literal inputs and expected results, walked
 * by a loop that streams the failing input into the message. The tests share no fixture and can
 * run in any order. Expected values come from a second calculation only for the byte scrambling,
 * where the mirror formula is repeated and the stored form is built by hand. The other tables fix
 * edge cases: empty search texts, absent matches, widths and start positions out of range, and
 * case folding limited to ASCII.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "library/strings/stringroutines.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stringlist.h"

namespace {

std::vector<std::string> ItemsOf(const rtl::TStringList& list) { return list.Items(); }

// Only leading blanks are trimmed: the text with TAB, CR and LF in front becomes "abc ", four
// characters, so width 5 adds one dot and keeps the trailing blank. The result never passes 256
// characters: width 1000 gives 255 stars and the 7, and 300 characters at width 400 are cut to
// 256. Longer text loses its end, not its start, and a width of zero or less gives an empty text.
TEST(PadLeft, PadsTrimmedTextToWidthUpToTheLimitAndCutsLongerText) {
  const std::string text300(300, 'x');
  struct Case {
    std::string s;
    int32_t width;
    char ch;
    std::string expected;
  } cases[] = {
      {"  7", 5, '0', "00007"},
      {"7", 1000, '*', std::string(255, '*') + "7"},
      {"7", 256, '*', std::string(255, '*') + "7"},
      {"7", 257, '*', std::string(255, '*') + "7"},
      {"12345", 3, '0', "123"},
      {text300, 400, '0', std::string(256, 'x')},
      {"abc", 0, '0', ""},
      {"abc", -4, '0', ""},
      {"\t\r\n abc ", 5, '.', ".abc "},
      {"", 2, '0', "00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PadLeft(c.s, c.width, c.ch), c.expected) << "'" << c.s << "' " << c.width;
}

// The sign is padded like any other character, so -5 at width 4 gives "00-5" and not "-005". A
// number too long for its width loses its last digits, as 12345 at width 3 shows. INT32_MIN has 11
// characters, so width 12 adds a single zero.
TEST(ZeroPad, WritesTheDecimalTextThroughPadLeft) {
  EXPECT_EQ(ZeroPad(7, 3), "007");
  EXPECT_EQ(ZeroPad(12, 6), "000012");
  EXPECT_EQ(ZeroPad(-5, 4), "00-5");
  EXPECT_EQ(ZeroPad(12345, 3), "123");
  EXPECT_EQ(ZeroPad(INT32_MIN, 12), "0-2147483648");
}

// An empty result before the separator is ambiguous: ".abc" gives it for a match at position 0 and
// "abc.def" with "x" for no match. An empty separator counts as absent. The part after starts
// behind the whole separator, three characters on for "<|>", and keeps later separators.
TEST(TextBeforeAfter, CutAtTheFirstOccurrenceAndGiveEmptyWhenAbsent) {
  struct Case {
    std::string s, sub, before, after;
  } cases[] = {
      {"abc.def", ".", "abc", "def"}, {"abc.def", "x", "", ""},  {".abc", ".", "", "abc"},
      {"a.b.c", ".", "a", "b.c"},     {"abc", "", "", ""},       {"12|text", "|", "12", "text"},
      {"a<|>b<|>c", "<|>", "a", "b<|>c"}, {"abc.", ".", "abc", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextBefore(c.s, c.sub), c.before) << c.s;
    EXPECT_EQ(TextAfter(c.s, c.sub), c.after) << c.s;
  }
}

TEST(RemoveAll, RemovesEveryOccurrenceCaseSensitively) {
  EXPECT_EQ(RemoveAll("a&&b", "&"), "ab");
  EXPECT_EQ(RemoveAll("abc", ""), "abc");
  EXPECT_EQ(RemoveAll("ABOUT:BLANK001.002about:blank", "ABOUT:BLANK"), "001.002about:blank");
}

// The expected values are those of a plain back-to-front copy in which the LF CR pairs it produces
// are turned round again: "ab CR LF cd" first reads "dc LF CR ba", then "dc CR LF ba". A lone LF
// has no partner and simply changes place.
TEST(ReverseText, ReversesLinesAndKeepsCrLfLineEnds) {
  struct Case {
    std::string s, expected;
  } cases[] = {
      {"ab\r\ncd", "dc\r\nba"},
      {"ab\r\ncd\r\n", "\r\ndc\r\nba"},
      {"x\n\ry", "y\r\nx"},  // an LF CR pair of the text becomes CR LF as well
      {"\r\n\r\n", "\r\n\r\n"},
      {"a\nb", "b\na"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReverseText(c.s), c.expected);
}

// The last check fixes the pairing: blank (32) goes to 255 and tilde (126) to 161, so a code c
// from 32 up goes to 287 - c. Applying that twice gives c again, which is why the same mirroring
// can both scramble and restore.
TEST(MirrorChars, KeepsControlCodesAndMirrorsEveryOtherCodeWithinItsRange) {
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    // The cast to unsigned char is needed because plain char may be signed, and codes from 128 up
    // would then compare as negative numbers.
    const int mirrored = static_cast<unsigned char>(MirrorChars(one)[0]);
    if (code < 32) {
      EXPECT_EQ(mirrored, code);
    } else {
      EXPECT_EQ(mirrored, (MirrorConstant - code + 256) % 256) << code;
      EXPECT_GE(mirrored, 32) << code;  // a scrambled byte is never a line end
    }
  }
  EXPECT_EQ(MirrorChars(" ~"), "\xFF\xA1");
}

TEST(UnscrambleText, RestoresTextsScrambledTheWayModuleLinesAreStored) {
  // A module line is stored as the mirrored text back to front.
  const std::string plains[] = {
      "1|In the name of God",
      "7|\xD8\xA8\xD8\xB3\xD9\x85 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87",  // UTF-8 Arabic
      "12|quotes \" and bars | and tildes ~ \x7F \xFF",
      "",
  };
  for (const auto& plain : plains) {
    const std::string mirrored = MirrorChars(plain);
    const std::string stored(mirrored.rbegin(), mirrored.rend());
    // This holds because none of the plain texts contains CR or LF: mirroring keeps control codes
    // as they are and sends the other codes to 32 or above. A CR or LF in the plain text would
    // survive into the stored line and split it.
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(UnscrambleText(stored), plain);
  }
}

// "072105" is read as 072 and 105, the codes of H and i. A value above 255 wraps, so 321 becomes
// 65. A length that is no multiple of three gives an empty text without an error, while a group
// that is not a number raises, and the message quotes that group alone.
TEST(DecodeDigitTriplets, DecodesGroupsOfThreeAndRejectsBadGroups) {
  EXPECT_EQ(DecodeDigitTriplets("072105"), "Hi");
  EXPECT_EQ(DecodeDigitTriplets("321"), std::string(1, static_cast<char>(321 % 256)));
  EXPECT_EQ(DecodeDigitTriplets("65"), "");
  EXPECT_EQ(DecodeDigitTriplets("0650"), "");
  EXPECT_EQ(DecodeDigitTriplets(""), "");
  try {
    DecodeDigitTriplets("065x06");
    FAIL() << "no conversion error";
  } catch (const rtl::EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x06' is not a valid integer value");
  }
  EXPECT_THROW(DecodeDigitTriplets("06A"), rtl::EConvertError);
}

TEST(IsWordBreak, KnowsTheBreakCharacters) {
  for (char c : std::string(".?!-+=(){}[]<>,'\";:\\/ \t\r\n"))
    EXPECT_TRUE(IsWordBreak(c)) << static_cast<int>(c);
  // Code zero needs its own check, since a std::string built from a literal ends before the first
  // zero byte.
  EXPECT_TRUE(IsWordBreak('\0'));
  EXPECT_TRUE(IsWordBreak('\x20'));
  for (char c : std::string("aZ09_#*&@|~\x7F\x80\xFF"))
    EXPECT_FALSE(IsWordBreak(c)) << static_cast<int>(static_cast<unsigned char>(c));
}

// The start and end of the text count as breaks, and the underscore does not, so "ab_ ab" matches
// at 4. In "xa a a" the match at 1 is rejected because of the x. The search goes on at 4, behind
// that match, and so misses the overlapping one at 3.
TEST(FindWholeWord, AcceptsOnlyOccurrencesBoundedByBreaks) {
  struct Case {
    std::string word, text;
    bool caseSensitive;
    int32_t expected;
  } cases[] = {
      {"ab", "abc ab", true, 4},
      {"ab", "abab", true, -1},
      {"AB", "x ab y", false, 2},
      {"AB", "x ab y", true, -1},
      {"ab", "ab", true, 0},
      {"ab", "(ab)", true, 1},
      {"ab", "ab_ ab", true, 4},
      {"", "ab", true, -1},
      {"a a", "xa a a", true, -1},  // after a rejected occurrence the search skips past it
      {"a a", "a a a", true, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindWholeWord(c.word, c.text, c.caseSensitive), c.expected)
        << "'" << c.word << "' in '" << c.text << "'";
}

TEST(FindTextFrom, SearchesTheTailAndGivesPositionsInTheWholeText) {
  struct Case {
    std::string word, text;
    int32_t start;
    bool caseSensitive, wholeWord;
    int32_t expected;
  } cases[] = {
      {"b", "abcb", 2, true, false, 3},
      {"b", "abcb", 0, true, false, 1},
      {"b", "abcb", 4, true, false, -1},
      {"b", "abcb", 9, true, false, -1},
      {"B", "abcb", 2, true, false, -1},
      {"B", "abcb", 2, false, false, 3},
      {"", "abcb", 0, false, false, -1},
      // The tail's first character starts a text: no look at the character before it.
      {"bc", "abc bc", 1, true, true, 1},
      {"bc", "abc bc", 0, true, true, 4},
      {"BC", "abc bc", 2, false, true, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindTextFrom(c.word, c.text, c.start, c.caseSensitive, c.wholeWord), c.expected)
        << "'" << c.word << "' in '" << c.text << "' from " << c.start;
}

// The limit lies where start + 1 no longer fits a 32-bit integer. One below it, the start is
// merely past the end of the text and gives -1.
TEST(FindTextFrom, RaisesOverflowForAStartAtTheLargestInteger) {
  EXPECT_THROW(FindTextFrom("b", "abc", INT32_MAX, true, false), rtl::EIntOverflow);
  EXPECT_EQ(FindTextFrom("b", "abc", INT32_MAX - 1, true, false), -1);
}

TEST(SplitToList, SplitsLinesAtTheDelimiterAndTrimsEachItem) {
  struct Case {
    std::string s, delim;
    std::vector<std::string> items;
  } cases[] = {
      {" a <|> b <|>c", "<|>", {"a", "b", "c"}},
      {"a,b,", ",", {"a", "b", ""}},  // a trailing delimiter gives a last, empty item
      {"a,b\r\nc,d", ",", {"a", "b", "c", "d"}},
      {"a,b", "", {"a,b"}},
      {"", ",", {}},
      {",", ",", {"", ""}},
      {"x\r\n", ",", {"x"}},
  };
  for (const auto& c : cases) {
    rtl::TStringList list;
    // The old item must be gone afterwards, which shows that the list is replaced and not appended
    // to.
    list.Add("stale");
    SplitToList(c.s, c.delim, list);
    EXPECT_EQ(ItemsOf(list), c.items) << "'" << c.s << "' at '" << c.delim << "'";
  }
}

TEST(SplitLines, KeepsBlanksThatSplitToListTrims) {
  rtl::TStringList list;
  SplitLines(" a | b ", "|", list);
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{" a ", " b "}));
}

TEST(SameTrimmedText, IgnoresAsciiCaseAndBlanksAtTheEnds) {
  EXPECT_TRUE(SameTrimmedText("  Verdana ", "VERDANA"));
  EXPECT_TRUE(SameTrimmedText("\tMS Sans Serif\r\n", "ms sans serif"));
  EXPECT_FALSE(SameTrimmedText("MS Sans Serif", "MSSans Serif"));
  EXPECT_FALSE(SameTrimmedText("\xE9", "\xC9"));  // only ASCII letters fold

  rtl::TStringList fonts;
  fonts.SetText("Arial\r\n verdana\r\nVerdana\r\n");
  // The first match wins: " verdana" at index 1 is found before the exact "Verdana" at index 2, so
  // blanks are ignored in the list items as well as in the search text.
  EXPECT_EQ(IndexOfSameText(fonts, "VERDANA  "), 1);
  EXPECT_EQ(IndexOfSameText(fonts, "Amiri"), -1);
}

// An empty substring is not contained in anything here, unlike with std::string::find, which finds
// it at position 0.
TEST(ContainsSubStr, TakesTheSubstringFirst) {
  EXPECT_TRUE(ContainsSubStr("bc", "abcd"));
  EXPECT_FALSE(ContainsSubStr("abcd", "bc"));
  EXPECT_FALSE(ContainsSubStr("", "abc"));
  EXPECT_FALSE(ContainsSubStr("B", "abc"));
}

// A text that is one quote character counts as both opened and closed and stays as it is, whereas
// an empty text gets two quotes.
TEST(QuoteText, AddsOnlyTheMissingQuotes) {
  struct Case {
    std::string s, expected;
  } cases[] = {
      {"abc", "\"abc\""}, {"\"abc\"", "\"abc\""}, {"\"abc", "\"abc\""}, {"abc\"", "\"abc\""},
      {"", "\"\""},       {"\"", "\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteText(c.s), c.expected) << c.s;
}

TEST(FirstLastChar, GiveCodeZeroForAnEmptyText) {
  EXPECT_EQ(FirstChar("abc"), 'a');
  EXPECT_EQ(LastChar("abc"), 'c');
  EXPECT_EQ(FirstChar(""), '\0');
  EXPECT_EQ(LastChar(""), '\0');
}

}  // namespace
