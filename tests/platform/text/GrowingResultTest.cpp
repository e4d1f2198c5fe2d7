#include "platform/text/GrowingResult.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/Strings.h"

namespace Platform {
namespace {

constexpr std::size_t kTextSize = 4 << 20;

// Also when it begins with pieces small enough for a string's own room.
TEST(AppendToResult, IsMadeAtTheTextsSizeSoThatAResultNoLongerNeverMoves) {
  std::string result;
  for (int i = 0; i < 32; ++i) AppendToResult(result, "a", kTextSize);
  const char* const made = result.data();
  const std::string piece(kTextSize / 16, 'a');
  while (result.size() + piece.size() <= kTextSize) AppendToResult(result, piece, kTextSize);
  AppendToResult(result, std::string(kTextSize - result.size(), 'a'), kTextSize);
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
