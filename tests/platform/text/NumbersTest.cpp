/*
 * Checks Val, Str and Hex. Val reads the decimal number that begins a text, after leading blanks,
 * and gives 0 when no number starts it. Str writes an integer as decimal digits and Hex as capital
 * hexadecimal digits.
 */
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform {
namespace {

TEST(Val, ReadsTheNumberTheTextBeginsWith) {
  struct Case {
    std::string text;
    double value;
  };
  // An exponent without digits is left unread, so "1e" gives 1. Hexadecimal, "inf" and "nan" read
  // as 0, and a comma ends the number. An exponent far too small gives 0, while 1e999 gives
  // infinity.
  const Case cases[] = {
      {"42", 42},    {"  42abc", 42}, {"\t-7", -7}, {"+3", 3},  {"3.25", 3.25}, {".5", 0.5}, {"5.", 5},
      {"1e3", 1000}, {"2E-2x", 0.02}, {"1e", 1},    {"1e+", 1}, {"", 0},        {"abc", 0},  {"-", 0},
      {".", 0},      {"-.5", -0.5},   {"0x10", 0},  {"inf", 0}, {"nan", 0},     {"1,5", 1},  {"01008.009000", 1008.009},
      {"1e-999", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(Val("1e999")));
}

TEST(Str, WritesDecimalDigitsWithoutBlanks) {
  EXPECT_EQ(Str(13), "13");
  EXPECT_EQ(Str(0), "0");
  EXPECT_EQ(Str(-5), "-5");
  EXPECT_EQ(Str(9000000000LL), "9000000000");
}

TEST(Hex, WritesCapitalsWithoutLeadingZeros) {
  EXPECT_EQ(Hex(4153), "1039");
  EXPECT_EQ(Hex(0), "0");
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Hex(0xFFFFFFFFFFFFFFFFULL), "FFFFFFFFFFFFFFFF");
}

}  // namespace
}  // namespace Platform
