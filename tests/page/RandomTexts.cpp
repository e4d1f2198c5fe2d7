#include "RandomTexts.h"

#include <gtest/gtest.h>

#include <random>

namespace PageTesting {
namespace {

std::string RandomText(std::mt19937& random, const Pieces& pieces, std::size_t count) {
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += pieces[pick(random)];
  return text;
}

}  // namespace

std::string Visible(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c == '\r')
      shown += "\\r";
    else if (c < 32)
      shown += "\\x" + std::to_string(c);
    else
      shown += static_cast<char>(c);
  }
  return shown;
}

void ExpectSameOnRandomTexts(const Pieces& pieces, const Pass& pass, const Pass& literal, unsigned seed, int texts,
                             std::size_t longest) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> length(0, longest);
  for (int i = 0; i < texts; ++i) {
    const std::string text = RandomText(random, pieces, length(random));
    const std::string expected = literal(text);
    ASSERT_EQ(pass(text), expected) << "text: " << Visible(text);
  }
}

}  // namespace PageTesting
