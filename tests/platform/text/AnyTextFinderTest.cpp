#include "platform/text/AnyTextFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/text/Strings.h"

namespace Platform {
namespace {

TEST(AnyTextFinder, TellsWhetherATextHoldsAnyOfItsTexts) {
  const std::string_view finds[] = {"usegridx", "<table cool", "X-CLARIS-USEIMAGEWIDTH X-CLARIS-USEIMAGEHEIGHT"};
  const AnyTextFinder ignoringCase(finds, CaseMode::IgnoreCase), exact(finds, CaseMode::Exact);
  const struct {
    const char* name;
    std::string text;
    bool ignoringCase, exact;
  } cases[] = {
      {"none", "<table border=1>", false, false},
      {"the first", "a usegridx b", true, true},
      {"the last", "X-CLARIS-USEIMAGEWIDTH X-CLARIS-USEIMAGEHEIGHT", true, true},
      {"in other letter case", "<TABLE COOL>", true, false},
      {"shorter than every text", "use", false, false},
      {"empty", "", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ignoringCase.FoundIn(c.text), c.ignoringCase) << c.name;
    EXPECT_EQ(exact.FoundIn(c.text), c.exact) << c.name;
  }
}

// A search text that ends in a zero byte, as the padding after a short
// text holds them, is found only where the text itself holds it: by a few
// search texts and by many.
TEST(AnyTextFinder, FindsNothingInThePaddingAfterAShortText) {
  using namespace std::literals;
  const std::string_view few[] = {"a\0"sv, "zz"sv};
  const std::string_view many[] = {"a\0"sv, "zz"sv, "yy"sv, "xx"sv};
  const struct {
    const char* name;
    std::string text;
    bool found;
  } cases[] = {
      {"at the end", "xa", false},
      {"inside", "xa\0b"s, true},
      {"at the end of a longer text", std::string(40, 'w') + "a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnyTextFinder(few, CaseMode::Exact).FoundIn(c.text), c.found) << c.name << ", a few";
    EXPECT_EQ(AnyTextFinder(many, CaseMode::Exact).FoundIn(c.text), c.found) << c.name << ", many";
  }
}

// Random sets of search texts asked of random texts, against the searches
// one by one: letters of both cases, Latin-1 letters as UTF-8 and lone
// continuation bytes, search texts of one byte to more than a block, texts
// over several blocks, and one of the search texts planted at the start,
// at the end or inside, in other letter case or as it is.
TEST(AnyTextFinder, AnswersAsTheSearchesOneByOne) {
  const std::string alphabet = "aAbB<c \xC3\x89\xA9\x80\xA0";
  std::mt19937 random(2718);
  const auto randomText = [&](std::size_t length) {
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    std::vector<std::string> finds(1 + random() % 12);
    for (std::string& find : finds) find = randomText(random() % 5 == 0 ? random() % 40 : 1 + random() % 5);
    std::string text = randomText(random() % 120);
    if (round % 2 == 1) {
      std::string planted = finds[random() % finds.size()];
      if (round % 4 == 1) planted = random() % 2 == 0 ? Uppercase(planted) : Lowercase(planted);
      const std::size_t place = random() % 3 == 0 ? 0 : random() % 3 == 1 ? text.size() : random() % (text.size() + 1);
      text.insert(place, planted);
    }
    const std::vector<std::string_view> views(finds.begin(), finds.end());
    for (const CaseMode mode : {CaseMode::IgnoreCase, CaseMode::Exact}) {
      const bool expected = std::any_of(finds.begin(), finds.end(), [&](const std::string& find) {
        return TextFinder(find, mode).FindIn(text) != TextFinder::npos;
      });
      ASSERT_EQ(AnyTextFinder(views, mode).FoundIn(text), expected)
          << (mode == CaseMode::Exact ? "exact" : "ignoring case") << ", text \"" << text << "\", round " << round;
    }
  }
}

}  // namespace
}  // namespace Platform
