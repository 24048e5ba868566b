/*
 * Feeds single lines to the two parsers of the news service and checks which fields they write.
 * Items start out holding "old" and 99, so a field left alone can be told from one set to empty or
 * zero. A news line is cut into trimmed parts and raises when one of its three is missing; a site
 * line is cut once, untrimmed.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "reader/news/newslines.h"

// An identifier that is no integer becomes 0 instead of failing: 2147483648 is one past the
// largest signed 32-bit value and does not wrap. An empty third part, as in "5<|>u<|>", still
// counts as present.
TEST(ParseNewsLine, TakesTrimmedIdentifierAddressAndCaption) {
  struct Case {
    const char* line;
    int32_t id;
    const char* url;
    const char* caption;
  } cases[] = {
      {"7<|>a.htm<|>Title<|>extra", 7, "a.htm", "Title"},
      {" x <|> a <|> b ", 0, "a", "b"},
      {"5<|>u<|>", 5, "u", ""},
      {"-10<|>http://n/x<|>Root twin", -10, "http://n/x", "Root twin"},
      {"$1F<|>u<|>c", 31, "u", "c"},        // the runtime's integer forms count
      {"2147483648<|>u<|>c", 0, "u", "c"},  // past 32 bits: no integer
      {"<|><|>", 0, "", ""},
  };
  for (const auto& c : cases) {
    TDirectNewsItem item{"old", 99, "old"};
    ParseNewsLine(c.line, item);
    EXPECT_EQ(item.ID, c.id) << c.line;
    EXPECT_EQ(item.URL, c.url) << c.line;
    EXPECT_EQ(item.Caption, c.caption) << c.line;
  }
}

// An empty line has no parts, so index 0 fails and 99 stays; three blanks are one part, read as 0,
// and index 1 fails.
TEST(ParseNewsLine, AMissingPartRaisesTheListIndexFailureWithItsIndex) {
  struct Case {
    const char* line;
    const char* message;
    int32_t idAfter;  // the parts before the missing one are stored
    const char* urlAfter;
  } cases[] = {
      {"5<|>u", "List index out of bounds (2)", 5, "u"},
      {"", "List index out of bounds (0)", 99, "old"},
      {"   ", "List index out of bounds (1)", 0, "old"},
      {"8", "List index out of bounds (1)", 8, "old"},
  };
  for (const auto& c : cases) {
    TDirectNewsItem item{"old", 99, "old"};
    try {
      ParseNewsLine(c.line, item);
      ADD_FAILURE() << "no failure for '" << c.line << "'";
    } catch (const rtl::EListError& e) {
      EXPECT_EQ(e.Message(), c.message) << "'" << c.line << "'";
    }
    EXPECT_EQ(item.ID, c.idAfter) << "'" << c.line << "'";
    EXPECT_EQ(item.URL, c.urlAfter) << "'" << c.line << "'";
    EXPECT_EQ(item.Caption, "old") << "'" << c.line << "'";
  }
}

// Without a delimiter both fields are emptied, not left as they were.
TEST(ParseSiteLine, SplitsAtTheFirstDelimiterWithoutTrimming) {
  struct Case {
    const char* line;
    const char* anchor;
    const char* caption;
  } cases[] = {
      {"lib<|>Library Sites", "lib", "Library Sites"},
      {"a<|>b<|>c", "a", "b<|>c"},
      {"abc", "", ""},
      {" a <|> b ", " a ", " b "},
      {"<|>", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    TDirectSiteItem item{"old", "old"};
    ParseSiteLine(c.line, item);
    EXPECT_EQ(item.Anchor, c.anchor) << c.line;
    EXPECT_EQ(item.Caption, c.caption) << c.line;
  }
}
