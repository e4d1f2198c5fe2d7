#include "platform/text/GrowingResult.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/Strings.h"

namespace Platform {
namespace {

constexpr std::size_t kTextSize = 1 << 20;

TEST(AppendToResult, IsMadeAtTheTextsSizeSoThatAResultNoLongerNeverMoves) {
  const std::string piece(kTextSize / 16, 'a');
  std::string result;
  AppendToResult(result, piece, kTextSize);
  const char* const made = result.data();
  for (int i = 1; i < 16; ++i) AppendToResult(result, piece, kTextSize);
  EXPECT_EQ(result.data(), made);
  EXPECT_EQ(result, std::string(kTextSize, 'a'));
}

// A doubled block would not fit where the text's predecessors lay.
TEST(AppendToResult, AResultALittleLongerThanItsTextTakesFarLessThanTwiceItsSize) {
  std::string result;
  AppendToResult(result, std::string(kTextSize, 'a'), kTextSize);
  AppendToResult(result, "bc", kTextSize);
  EXPECT_EQ(result, std::string(kTextSize, 'a') + "bc");
  EXPECT_LT(result.capacity(), kTextSize + kTextSize / 4);
}

TEST(AppendToResult, AResultManyTimesItsTextsSizeMovesOnlyAFewTimes) {
  std::string result;
  std::size_t moves = 0;
  for (std::size_t i = 0; i < kTextSize; ++i) {
    const char* const before = result.data();
    AppendToResult(result, "x", 16);
    moves += result.data() != before ? 1 : 0;
  }
  EXPECT_EQ(result.size(), kTextSize);
  // Each move makes the room an eighth larger at least.
  EXPECT_LT(moves, 120u);
}

TEST(ReplaceAllB, ALengtheningReplacementTakesFarLessThanTwiceTheResultsSize) {
  std::string lines;
  while (lines.size() < kTextSize) lines += std::string(63, 'x') + "\r";
  const std::string result = ReplaceAllB(std::string_view(lines), "\r", "\r\n");
  EXPECT_EQ(result.size(), lines.size() + lines.size() / 64);
  EXPECT_LT(result.capacity(), result.size() + result.size() / 4);
}

}  // namespace
}  // namespace Platform
