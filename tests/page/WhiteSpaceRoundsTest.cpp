// The fixed white-space rounds, worked out per run, against their literal
// rounds on random texts; and the stretches outside pre, textarea, script
// and style elements that some passes are kept to.
#include "LiteralPageRounds.h"
#include "page/ElementStretches.h"
#include "page/WhiteSpaceRounds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace OptimizeModule;

std::string Visible(const std::string& text) {
  std::string shown;
  for (char c : text) shown += c == '\r' ? std::string("\\r") : c == '\t' ? std::string("\\t") : std::string(1, c);
  return shown;
}

// Runs of every length that a round boundary can matter for, and beside
// them the bytes the rounds look at.
std::string RandomText(std::mt19937& random) {
  static const std::vector<int> kRunLengths{1, 2, 3, 11, 24, 25, 26, 49, 50, 51, 60, 99, 577, 1025, 1226, 1227, 3000};
  static const std::vector<std::string> kOthers{"<", ">", "x", "<b>", "</p>", "\r", "\t", "\r\n", ">\r <", "> \r <"};
  std::string text;
  const int parts = std::uniform_int_distribution<int>(0, 12)(random);
  for (int part = 0; part < parts; ++part) {
    if (random() % 2 == 0) {
      const char byte = " \t\r"[random() % 3];
      text.append(static_cast<std::size_t>(kRunLengths[random() % kRunLengths.size()]), byte);
    } else {
      text += kOthers[random() % kOthers.size()];
    }
  }
  return text;
}

TEST(WhiteSpaceRounds, GiveWhatTheirLiteralRoundsGive) {
  std::mt19937 random(20240626);
  for (int round = 0; round < 3000; ++round) {
    const std::string text = RandomText(random);
    SCOPED_TRACE(Visible(text));
    ASSERT_EQ(HalveTabAndReturnRuns(text), LiteralPageRounds::HalveTabAndReturnRuns(text));
    ASSERT_EQ(SqueezeBlanksBeforeTags(text), LiteralPageRounds::SqueezeBlanksBeforeTags(text));
    ASSERT_EQ(SqueezeBlankRuns(text), LiteralPageRounds::SqueezeBlankRuns(text));
    ASSERT_EQ(SqueezeBlankRuns(text), LiteralPageRounds::SqueezeBlankRuns(text, 49));
    for (int rounds : {1, 8, 10}) {
      ASSERT_EQ(HalveRuns(text, '\r', rounds), LiteralPageRounds::HalveRuns(text, '\r', rounds));
      ASSERT_EQ(HalveRuns(text, '\t', rounds), LiteralPageRounds::HalveRuns(text, '\t', rounds));
    }
    ASSERT_EQ(DeleteBlanksBetweenTags(text), LiteralPageRounds::DeleteBlanksBetweenTags(text));
  }
}

TEST(WhiteSpaceRounds, ARunAtTheEndIsJudgedByTheByteThatFollows) {
  EXPECT_EQ(SqueezeBlanksBeforeTags("a" + std::string(20, ' '), '<'), "a ");
  EXPECT_EQ(SqueezeBlanksBeforeTags("a" + std::string(20, ' '), '\0'), "a" + std::string(20, ' '));
}

std::string Bracketed(std::string_view text, std::span<const std::string_view> elements = kShownAsWritten) {
  return ChangeOutsideElements(text, elements,
                               [](std::string_view stretch, char) { return "[" + std::string(stretch) + "]"; });
}

TEST(ElementStretches, LeaveTheElementsAsTheyStand) {
  const struct {
    const char* name;
    std::string text, changed;
  } cases[] = {
      {"no element", "a b", "[a b]"},
      {"pre", "a<pre>x</pre>b", "[a]<pre>x</pre>[b]"},
      {"any letter case, attributes", "<PRE class=c>x</Pre >b", "[]<PRE class=c>x</Pre >[b]"},
      {"textarea and pre", "<textarea>t</textarea>m<pre>p</pre>", "[]<textarea>t</textarea>[m]<pre>p</pre>"},
      {"never closed", "a<pre>x", "[a]<pre>x"},
      {"a longer tag name is no pre", "a<prefix>b</pre>", "[a<prefix>b</pre>]"},
      {"a pre closing inside a textarea", "<textarea></pre></textarea>b", "[]<textarea></pre></textarea>[b]"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Bracketed(c.text), c.changed) << c.name;
}

TEST(ElementStretches, FindAnyElementNamedAsTheCommonOnes) {
  constexpr std::array<std::string_view, 2> kOthers = {"xmp", "pre"};
  EXPECT_EQ(Bracketed("a<XMP>x</xmp>b<xmpl>c<pre>d</PRE>", kOthers), "[a]<XMP>x</xmp>[b<xmpl>c]<pre>d</PRE>");
  EXPECT_EQ(Bracketed("a<style>x</style>b", kCodeElements), "[a]<style>x</style>[b]");
}

// A page's result that outgrows the page grows by a step, not to twice the
// page's size, which the heap could not place where earlier texts lay.
TEST(ElementStretches, AChangeThatLengthensAPageLeavesLittleSpareRoom) {
  std::string page;
  while (page.size() < (4 << 20)) page += "ab<pre>x</pre>";
  const std::string changed = Bracketed(page);
  EXPECT_EQ(changed.size(), page.size() + page.size() / 7);
  EXPECT_LT(changed.capacity(), changed.size() + changed.size() / 4);
}

}  // namespace
