#include "platform/text/TextFinder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/text/CaseFolding.h"
#include "platform/text/Strings.h"

namespace Platform {
namespace {

// A straightforward search over folded bytes, against which the search
// ignoring case is checked (and the byte-exact one against std::string's)
// on random texts built to trip them: letters of both cases, UTF-8 lead and
// continuation bytes, repetitions, texts longer than a 16-byte block.
std::size_t NaiveFind(const std::string& text, const std::string& find, std::size_t from) {
  for (std::size_t at = from; at + find.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t k = 0; k < find.size() && same; ++k) {
      const auto textPrevious = at + k == 0 ? 0 : static_cast<unsigned char>(text[at + k - 1]);
      const auto findPrevious = k == 0 ? 0 : static_cast<unsigned char>(find[k - 1]);
      same = FoldCase(textPrevious, static_cast<unsigned char>(text[at + k])) ==
             FoldCase(findPrevious, static_cast<unsigned char>(find[k]));
    }
    if (same && !find.empty()) return at;
  }
  return TextFinder::npos;
}

TEST(InStr, AgreesWithAStraightforwardSearch) {
  const std::string alphabet = "aAb<\xC3\x89\xA9";
  std::mt19937 random(12345);
  const auto randomText = [&](std::size_t maxLength) {
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string text = randomText(round % 2 == 0 ? 24 : 90), find = randomText(round % 5 == 0 ? 20 : 5);
    const std::size_t from = random() % (text.size() + 2);
    ASSERT_EQ(TextFinder(find, CaseMode::IgnoreCase).FindIn(text, from), NaiveFind(text, find, from))
        << "text \"" << text << "\" find \"" << find << "\" from " << from;
    const std::size_t exact = from <= text.size() ? text.find(find, from) : TextFinder::npos;
    ASSERT_EQ(TextFinder(find, CaseMode::Exact).FindIn(text, from), find.empty() ? TextFinder::npos : exact)
        << "text \"" << text << "\" find \"" << find << "\" from " << from;
  }
}

// Each search text planted, in other letter case where case is ignored, at
// every place of texts up to several blocks of places long, among bytes of
// its own that make candidates everywhere: the blocks' edges, the rounds of
// several blocks filtered together, the last places that fill no whole
// block, and starts in the middle of a block.
TEST(TextFinder, FindsASearchTextPlantedAtEveryPlace) {
  const struct {
    const char* name;
    std::string find;
  } shapes[] = {
      {"one byte", "<"},
      {"one letter", "s"},
      {"two returns", "\r\r"},
      {"a tag's start", "<script"},
      {"capitals", "<TABLE"},
      {"letters at both ends", "href"},
      {"a letter only at the start", "style="},
      {"no letter at either end", "<!-- a -->"},
      {"sixteen bytes", "<!-- instance x>"},
      {"seventeen bytes", "<!-- instance xy>"},
      {"thirty-two bytes", "class=\"bumper\">\xC2\xA0</div><div id=a"},
      {"thirty-three bytes", "class=\"bumper\">\xC2\xA0</div><div id=ab"},
      {"a Latin-1 letter inside", "caf\xC3\x89s"},
      {"ends in a continuation byte", "x\xC3\x89"},
      {"a byte beyond ASCII at each end", "\xA0x\xA0"},
  };
  std::mt19937 random(4711);
  for (const auto& shape : shapes) {
    const std::string planted = Uppercase(shape.find);
    const std::string alphabet = shape.find + planted + "x";
    for (std::size_t size = shape.find.size(); size <= 300; ++size) {
      std::string background(size, ' ');
      for (char& c : background) c = alphabet[random() % alphabet.size()];
      for (std::size_t place = 0; place + shape.find.size() <= size; ++place) {
        std::string text = background;
        for (const auto& [mode, find] : {std::pair{CaseMode::IgnoreCase, planted}, {CaseMode::Exact, shape.find}}) {
          text.replace(place, find.size(), find);
          const TextFinder finder(shape.find, mode);
          for (const std::size_t from : {std::size_t{0}, place, place + 1, size}) {
            const std::size_t expected =
                mode == CaseMode::Exact ? text.find(shape.find, from) : NaiveFind(text, shape.find, from);
            ASSERT_EQ(finder.FindIn(text, from), expected)
                << shape.name << (mode == CaseMode::Exact ? ", exact" : ", ignoring case") << ", text of " << size
                << " bytes, planted at " << place << ", from " << from;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace Platform
