/*
 * Pins down the runtime helpers for number parsing, checked arithmetic, formatting and string
 * lists: the values they return, and the exception class and message they raise on bad input. The
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/rtl/checked.h"
#include "platform/rtl/conversions.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/stringlist.h"

using namespace rtl;

// Hexadecimal digits give the 32 bits as they stand, so $FFFFFFFF is -1, while decimal texts must
// lie within the signed range.
TEST(StrToInt, ReadsDecimalAndHexadecimalForms) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"0", 0},           {"-12", -12},        {"+7", 7},          {"  42", 42},
      {"$1F", 31},        {"0x1f", 31},        {"0X10", 16},       {"$FFFFFFFF", -1},
      {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectsTextsThatAreNoNumberWithTheRuntimeMessage) {
  // Blanks are allowed in front, yet "1 " fails for the one behind. $100000000 needs 33 bits.
  for (const char* text : {"", "abc", "12a", "2147483648", "-2147483649", "$", "0x", "1 ", "$100000000"}) {
    EXPECT_FALSE(TryStrToInt(text).has_value()) << text;
  }
  try {
    StrToInt("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
  EXPECT_EQ(StrToIntDef("x", 5), 5);
}

TEST(CheckedArithmetic, RaisesOverflowInsteadOfWrapping) {
  EXPECT_EQ(CheckedAdd(INT32_MAX - 1, 1), INT32_MAX);
  EXPECT_THROW(CheckedAdd(INT32_MAX, 1), EIntOverflow);
  EXPECT_THROW(CheckedSub(INT32_MIN, 1), EIntOverflow);
  // 65536 * 65536 is 2^32, whose low 32 bits are 0, so a wrapped product would look like a plain
  // zero.
  EXPECT_THROW(CheckedMul(1 << 16, 1 << 16), EIntOverflow);
  EXPECT_STREQ(EIntOverflow().what(), "Integer overflow");
  EXPECT_STREQ(ERangeError().what(), "Range check error");
  EXPECT_THROW(CheckRange(115, 1, 114), ERangeError);
}

TEST(Format, FillsStringAndNumberDirectives) {
  EXPECT_EQ(Format("%d Verses, Revealed at %s", {int64_t{286}, std::string("Medina")}),
            "286 Verses, Revealed at Medina");
  EXPECT_EQ(Format("100%% of %s", {std::string("it")}), "100% of it");
  EXPECT_THROW(Format("%d", {std::string("x")}), EConvertError);
  EXPECT_THROW(Format("%s %s", {std::string("x")}), EConvertError);
}

// CR LF counts as one line end but LF CR as two, which gives the empty line in the fifth case; a
// zero byte ends the text.
TEST(StringList, WholeTextSplitsAtEveryLineEndAndJoinsWithCrLf) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\r b", {"a", "", " b"}},
      {"\r\n", {""}},
      {std::string("a\r\nb\0c", 6), {"a", "b"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Items(), c.lines) << c.text;
  }
  TStringList list;
  list.SetText("x\ny");
  // The last line gets a CR LF too, although the text set had none there.
  EXPECT_EQ(list.Text(), "x\r\ny\r\n");
}

TEST(StringList, IndexOutsideTheListRaisesListError) {
  TStringList list;
  list.Add("a");
  try {
    list.Strings(2);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (2)");
  }
  EXPECT_THROW(list.Strings(-1), EListError);
}
