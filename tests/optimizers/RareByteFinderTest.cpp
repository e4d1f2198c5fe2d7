// The memchr-driven search finds what a plain search finds.
#include "optimizers/RareByteFinder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace PrepareHandling {
namespace {

TEST(RareByteFinder, FindsTheFirstOccurrenceFromAnOffset) {
  const struct {
    const char* find;
    std::size_t rareIndex;
    std::string text;
    std::size_t from, expected;
  } cases[] = {
      {"<^7@", 1, "a<^7@b", 0, 1},
      {"<^7@", 1, "^7@<^7@", 0, 3},
      {"<^7@", 1, "<^7", 0, RareByteFinder::npos},
      {"<^7@", 1, "<^7@<^7@", 1, 4},
      {"><!--", 2, "x><!--", 0, 1},
      {"><!--", 2, "!><!-", 0, RareByteFinder::npos},
      {"?>", 0, "a?b?>", 0, 3},
      {"?>", 0, "?>", 2, RareByteFinder::npos},
      {"</", 1, "/</", 0, 1},
      {"</", 1, "</", 3, RareByteFinder::npos},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RareByteFinder(c.find, c.rareIndex).FindIn(c.text, c.from), c.expected) << c.find << " in " << c.text;

  std::mt19937 random(7);
  const RareByteFinder finder("<</", 2);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int i = random() % 12; i > 0; --i) text += "</x"[random() % 3];
    const std::size_t from = random() % (text.size() + 2);
    EXPECT_EQ(finder.FindIn(text, from), from > text.size() ? std::string::npos : text.find("<</", from)) << text;
  }
}

}  // namespace
}  // namespace PrepareHandling
