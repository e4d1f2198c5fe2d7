#include "optimizers/ByteSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SqueezerPasses::NextPairOf;

// The search reads sixteen places at a time and the last ones one by one:
// a pair is found wherever it stands, across a block's end as well.
TEST(NextPairOf, FindsThePairAtEveryPlace) {
  constexpr std::size_t kLength = 40;
  for (std::size_t place = 0; place + 1 < kLength; ++place) {
    std::string text(kLength, 'x');
    text[place] = text[place + 1] = ' ';
    EXPECT_EQ(NextPairOf(text, 0, ' '), place) << "pair at " << place;
    EXPECT_EQ(NextPairOf(text, place + 1, ' '), kLength) << "searched from inside the pair at " << place;
  }
}

TEST(NextPairOf, SkipsSingleBytesAndAnswersTheSizeWithoutAPair) {
  const struct {
    const char* name;
    std::string text;
    std::size_t from, expected;
  } cases[] = {
      {"single bytes only", "a b c d e f g h i j k l m n o p q r s t ", 0, 40},
      {"after single bytes", "a b c d e f g h i j k l m n o p q r  s", 0, 35},
      {"from a later place", "  a b c d e f g h i j k l m n o p  q", 1, 33},
      {"a run of three", "abcdefghijklmnop   ", 0, 16},
      {"one byte", " ", 0, 1},
      {"empty", "", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NextPairOf(c.text, c.from, ' '), c.expected) << c.name;
}

}  // namespace
