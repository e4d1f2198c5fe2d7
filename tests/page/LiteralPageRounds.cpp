#include "LiteralPageRounds.h"

#include "LiteralVisibleBlanks.h"

#include "platform/text/Strings.h"

namespace LiteralPageRounds {

using Platform::ReplaceAllB;

namespace {

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

}  // namespace

std::string HalveTabAndReturnRuns(std::string text) {
  for (int round = 1; round <= 10; ++round) {
    text = ReplaceAllB(text, "\t\t", "\t");
    text = ReplaceAllB(text, "\r\r", "\r");
  }
  return text;
}

std::string HalveRuns(std::string text, char byte, int rounds) {
  for (int round = 1; round <= rounds; ++round) text = ReplaceAllB(text, std::string(2, byte), std::string(1, byte));
  return text;
}

std::string SqueezeBlanksBeforeTags(std::string text) {
  for (int n = 50; n >= 2; --n) text = ReplaceAllB(text, Blanks(n) + "<", " <");
  return text;
}

std::string SqueezeBlankRuns(std::string text, int longestRound) {
  for (int n = longestRound; n >= 2; --n) text = ReplaceAllB(text, Blanks(n), " ");
  return text;
}

std::string DeleteBlanksBetweenTags(std::string text) {
  for (std::size_t n = 50; n >= 1; --n) {
    const std::string find = ">" + Blanks(static_cast<int>(n)) + "<";
    text = LiteralVisibleBlanks::ReplaceAllWhereNothingShows(text, find, "><", find, {1, n + 1});
  }
  return text;
}

}  // namespace LiteralPageRounds
