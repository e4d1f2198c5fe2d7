/*
 * Checks RegEx, a search pattern and a replacement pattern with options, each built through the
 * Pattern helper. Search returns an optional match whose sub-expressions report their strings and
 * byte offsets. Replace rewrites the first match, or every match when ReplaceAllMatches is set, in
 * a single scan. The defaults exercised here ignore letter case, match greedily and treat CR as a
 * line end. Pattern faults and match-limit faults come as RegExException rather than as no match.
 */
#include "platform/text/RegEx.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// Sets only the two patterns on a default RegEx, so every test starts from the default options.
RegEx Pattern(std::string search, std::string replacement = "") {
  RegEx regex;
  regex.SearchPattern = std::move(search);
  regex.ReplacementPattern = std::move(replacement);
  return regex;
}

// Index 0 is the whole match. A group that took no part gives the empty text and start -1, and an
// index past the count also gives the empty text. "Ann" starts at byte 6 of "mail: Ann@Example!".
TEST(RegEx, SearchGivesSubExpressionsWithByteOffsets) {
  const RegEx regex = Pattern("(\\w+)@(\\w+)(x)?");
  const auto match = regex.Search("mail: Ann@Example!");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->SubExpressionCount(), 4);
  EXPECT_EQ(match->SubExpressionString(0), "Ann@Example");
  EXPECT_EQ(match->SubExpressionStartB(0), 6);
  EXPECT_EQ(match->SubExpressionString(2), "Example");
  EXPECT_EQ(match->SubExpressionStartB(2), 10);
  EXPECT_EQ(match->SubExpressionString(3), "");  // took no part
  EXPECT_EQ(match->SubExpressionStartB(3), -1);
  EXPECT_EQ(match->SubExpressionString(9), "");
}

// A start at or beyond the text's length finds nothing; it does not fail.
TEST(RegEx, SearchStartsAtTheGivenByteOffset) {
  const RegEx regex = Pattern("a");
  EXPECT_EQ(regex.Search("a_a_a", 1)->SubExpressionStartB(0), 2);
  EXPECT_EQ(regex.Search("a_a_a", 4)->SubExpressionStartB(0), 4);
  EXPECT_FALSE(regex.Search("a_a_a", 5));
  EXPECT_FALSE(regex.Search("a_a_a", 99));
}

TEST(RegEx, CaseIsIgnoredUnlessAsked) {
  RegEx regex = Pattern("(?<![\\w])index(?!\\w)");
  EXPECT_TRUE(regex.Search("see INDEX here"));
  EXPECT_FALSE(regex.Search("see reindex here"));
  regex.Options.CaseSensitive = true;
  EXPECT_FALSE(regex.Search("see INDEX here"));
  EXPECT_TRUE(regex.Search("see index here"));
}

TEST(RegEx, GreedyOrNot) {
  RegEx regex = Pattern("<.+>");
  EXPECT_EQ(regex.Search("<a><b>")->SubExpressionString(0), "<a><b>");
  regex.Options.Greedy = false;
  EXPECT_EQ(regex.Search("<a><b>")->SubExpressionString(0), "<a>");
}

TEST(RegEx, LinesEndAtCR) {
  RegEx regex = Pattern("^b$");
  EXPECT_TRUE(regex.Search("a\rb\rc"));
  regex.Options.TreatTargetAsOneLine = true;
  EXPECT_FALSE(regex.Search("a\rb\rc"));
}

TEST(RegEx, ReplaceFirstOrAllInOneScan) {
  // Both $1 and \1 insert group 1, so "1" becomes "<11>". With a start of 2, the "1" at byte
  // offset 1 is left untouched.
  RegEx regex = Pattern("(\\d+)", "<$1\\1>");
  EXPECT_EQ(regex.Replace("a1b22c"), "a<11>b22c");
  regex.Options.ReplaceAllMatches = true;
  EXPECT_EQ(regex.Replace("a1b22c"), "a<11>b<2222>c");
  EXPECT_EQ(regex.Replace("a1b22c", 2), "a1b<2222>c");
  EXPECT_EQ(regex.Replace("none"), "none");
  // A replacement that could match again is never searched.
  RegEx doubling = Pattern("a", "aa");
  doubling.Options.ReplaceAllMatches = true;
  EXPECT_EQ(doubling.Replace("aXa"), "aaXaa");
}

TEST(RegEx, EmptyMatchesMoveOn) {
  RegEx regex = Pattern("x*", "-");
  regex.Options.ReplaceAllMatches = true;
  // "xx" becomes a single "-", and then the empty match just after it adds another "-" before "c".
  // An empty text still holds one empty match.
  EXPECT_EQ(regex.Replace("abxxc"), "-a-b--c-");
  EXPECT_EQ(regex.Replace(""), "-");
}

TEST(RegEx, ReportsFaultsInsteadOfNoMatch) {
  EXPECT_THROW(Pattern("(unclosed").Search("text"), RegExException);
  // Catastrophic backtracking hits PCRE2's limit: an error, not "no match".
  const std::string text(40, 'a');
  EXPECT_THROW(Pattern("(a+)+(?:b|\\d)").Search(text + "!"), RegExException);
}

// A changed SearchPattern is used by the next Search, and a copy carries the changed pattern
// along.
TEST(RegEx, ChangingThePatternTakesEffect) {
  RegEx regex = Pattern("a");
  EXPECT_TRUE(regex.Search("a"));
  regex.SearchPattern = "b";
  EXPECT_FALSE(regex.Search("a"));
  const RegEx copy = regex;
  EXPECT_TRUE(copy.Search("b"));
}

}  // namespace
}  // namespace Platform
