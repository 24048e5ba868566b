/*
 * Tests the string replacement, search and memory copy routines with tables of cases and filled
 * buffers. The replacement tests look at the text produced, the storage it occupies and the
 * refusal of oversized results. The copy tests surround the target with dots, so that a misplaced
 * byte shows up in the comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/strings/fastreplace.h"
#include "platform/rtl/exceptions.h"

namespace {

// Replacements on both sides of an edge: 32 is the largest count tried with FastMoveSmall below,
// and 40 lies beyond it.
const std::string Long40(40, '#');
const std::string Long32(32, '=');

// Matches are taken from left to right. In "aaaaa", "aa" matches twice and leaves one 'a', so
// replacing it with "aaa" gives 3 + 3 + 1 = 7 characters. An empty search text changes nothing.
TEST(ReplaceAll, ReplacesWithoutOverlapAndNeverSearchesItsOwnOutput) {
  struct Case {
    std::string s, oldText, newText, expected;
  } cases[] = {
      {"aaaa", "aa", "b", "bb"},
      {"aaa", "aa", "a", "aa"},  // the produced 'a' is not searched again
      {"aaaaa", "aa", "aaa", "aaaaaaa"},
      {"abc", "", "x", "abc"},
      {"abc", "x", "y", "abc"},
      {"abab", "ab", "", ""},
      {"xabx", "ab", "", "xx"},
      {"-a-", "-", "+", "+a+"},
      {"a.b", ".", Long40, "a" + Long40 + "b"},
      {"a.b", ".", Long32, "a" + Long32 + "b"},
      {"..", ".", Long40, Long40 + Long40},
      {"", "a", "b", ""},
      {"abc", "abcd", "x", "abc"},
      {"abc", "abc", "", ""},
      {"line\r\nnext\r\n", "\r\n", "|", "line|next|"},
      {std::string("a\0b\0", 4), std::string("\0", 1), "<>", "a<>b<>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceAll(c.s, c.oldText, c.newText), c.expected)
        << "'" << c.s << "' '" << c.oldText << "' -> '" << c.newText << "'";
  }
}

TEST(ReplaceAll, AllocatesExactlyTheResultLength) {
  // Growing, shrinking and long replacements: the result's storage is exactly its length.
  const std::string text = "one, two, three, four, five, six, seven, eight, nine, ten";
  // The nine separators of two characters turn 57 characters into 39, 57 or 399 for the three
  // replacements.
  for (const std::string& replacement : {std::string(), std::string("; "), Long40}) {
    const std::string r = ReplaceAll(text, ", ", replacement);
    EXPECT_EQ(r.capacity(), r.size()) << replacement;
  }
}

TEST(ReplaceAll, RaisesOverflowBeforeAllocatingAnOversizedResult) {
  // 2100 occurrences each growing by a mebibyte would need more than 2^31 characters.
  const std::string s(2100, 'a');
  // The result would take 2100 * 1048576 = 2202009600 characters, above the 32-bit signed limit of
  // 2147483647, though both inputs are small.
  const std::string huge(1 << 20, 'x');
  EXPECT_THROW(ReplaceAll(s, "a", huge), rtl::EIntOverflow);
}

// Positions count from 1 at the start of the whole text, not from the start argument: "b" in
// "abcb" from 3 skips the match at 2 and gives 4. Zero means not found.
TEST(FastPos, FindsFromStartAndGivesZeroWhenTheRestIsTooShort) {
  struct Case {
    std::string sub, s;
    int32_t start, expected;
  } cases[] = {
      {"b", "abcb", 3, 4},   {"cb", "abcb", 4, 0}, {"abcb", "abc", 1, 0}, {"b", "abcb", 1, 2},
      {"cb", "abcb", 3, 3},  {"", "abc", 1, 0},    {"a", "", 1, 0},       {"a", "abc", 9, 0},
      {"aab", "aaab", 1, 2}, {"xbx", "xax xbx", 1, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FastPos(c.sub, c.s, c.start), c.expected) << c.sub << " in " << c.s << " from " << c.start;
}

TEST(FastMove, CopiesEveryCountIntoPlace) {
  std::string source;
  for (int i = 0; i < 200; ++i) source += static_cast<char>('A' + i % 26);
  for (int count = 0; count <= 32; ++count) {
    std::string dest(40, '.');
    // Three dots before and 37 - count after make up the 40 bytes, so a write outside the range is
    // noticed.
    FastMoveSmall(source.data(), dest.data() + 3, count);
    EXPECT_EQ(dest, std::string(3, '.') + source.substr(0, count) + std::string(37 - count, '.'));
  }
  // A copy of 200 bytes is three blocks of 64 and a rest of 8; at offset 3 it ends at 203, within
  // the 210 bytes.
  for (int offset = 0; offset < 4; ++offset) {  // unaligned destinations, 64-byte blocks
    std::string dest(210, '.');
    FastMove(source.data(), dest.data() + offset, 200);
    EXPECT_EQ(dest.substr(offset, 200), source);
    EXPECT_EQ(dest.substr(0, offset), std::string(offset, '.'));
  }
}

}  // namespace
