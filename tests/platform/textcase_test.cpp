#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/textcase.h"

TEST(UpperCase, ChangesOnlyTheAsciiLetters) {
  struct Case {
    std::string text;
    std::string upper;
  } cases[] = {
      {"", ""},
      {"about:blank002.255", "ABOUT:BLANK002.255"},
      {"`az{", "`AZ{"},                        // the bytes next to a and z stay
      {"\xe9\xe0\x01x", "\xe9\xe0\x01X"},      // bytes above 127 and control codes stay
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::UpperCase(c.text), c.upper) << c.text;
}
