/*
 * Checks that Trim strips codes 0 to 32 from both ends and leaves inner blanks alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/trim.h"

// The explicit length of 8 keeps the leading zero byte in the text.
TEST(Trim, RemovesEveryCodeUpToBlankFromBothEndsOnly) {
  struct Case {
    std::string text;
    std::string trimmed;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t12\r\n", "12"},
      {std::string("\0\x1f a b \x7f", 8), "a b \x7f"},  // code 127 is no blank
      {"x", "x"},
      {"\xa0y\xa0", "\xa0y\xa0"},  // nor is a byte above 127
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::Trim(c.text), c.trimmed) << c.text;
}
