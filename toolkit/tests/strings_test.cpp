/*
 * Checks three string helpers: which texts strToInt turns into integers and the exact message of
 * the ConvertError it raises for the others, how StringList splits and rejoins text, and how trim
 * cuts both ends.
 */
#include <gtest/gtest.h>

#include "toolkit/errors.h"
#include "toolkit/strings.h"

using namespace tk;

TEST(StrToInt, AcceptsWhatTheRuntimeAcceptsAndNamesWhatItRejects) {
  struct Case { const char* text; int32_t value; };
  for (Case c : {Case{"00000012", 12}, Case{"      -7", -7}, Case{"+0000003", 3}, Case{"2147483647", INT32_MAX},
                 Case{"-2147483648", INT32_MIN}, Case{"0", 0}}) {
    EXPECT_EQ(strToInt(c.text), c.value) << c.text;
  }
  // Blanks after the digits or alone, decimals, hex and one past INT32_MAX are all refused,
  // although leading blanks and a plus sign pass.
  for (const char* bad : {"", "        ", "12 ", "1.5", "- 1", "2147483648", "abc", "+", "0x10"}) {
    try {
      strToInt(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

TEST(StringList, SplitsAtEveryLineEndAndStopsAtAZeroByte) {
  StringList l;
  // The length 16 keeps the zero byte and the f after it in the string, and text() ends every item
  // with CR LF.
  l.setText(std::string("a\r\nb\nc\rd\r\n\r\ne\0f", 16));
  EXPECT_EQ(l.items(), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
  EXPECT_EQ(l.text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
  EXPECT_THROW(l[6], ListIndexError);
  EXPECT_THROW(l[-1], ListIndexError);
  EXPECT_THROW(l.loadFromFile("no\\such\\file"), FileOpenError);
}

TEST(Trim, RemovesControlBytesAndBlanksAtBothEnds) {
  EXPECT_EQ(trim("\t  ab c \r\n"), "ab c");
  EXPECT_EQ(trim("   "), "");
  // Bytes from 0x80 up are kept, not trimmed.
  EXPECT_EQ(trim("\xC7\xE1"), "\xC7\xE1");
}
