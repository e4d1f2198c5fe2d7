// The text operations behave as the passes built on them rely on.
#include "optimizers/TextOperations.h"

#include <gtest/gtest.h>

#include <string>

namespace TextOperations {
namespace {

// One-character strings from which the cases build runs of delimiters and search texts.
const std::string CR = "\r";
const std::string TAB = "\t";
const std::string VT = "\x0B";

// Joins `times` copies of `text`; zero or fewer copies give an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(TextOperations, ReplaceAllMakesOnePassWithoutRescanning) {
  struct Case {
    const char* name;
    std::string text, find, replacement, expected;
  };
  // Each match is replaced once and the scan goes on after it, never over the text it just wrote.
  // Three CRs with CR CR to CR give CR plus the third CR, so two. Five tabs give two pairs plus
  // one tab, so three. "a" to "aa" turns "aa" into "aaaa" rather than looping.
  const Case cases[] = {
      {"three CRs", Repeat(CR, 3), CR + CR, CR, Repeat(CR, 2)},
      {"four CRs", Repeat(CR, 4), CR + CR, CR, Repeat(CR, 2)},
      {"five tabs", Repeat(TAB, 5), TAB + TAB, TAB, Repeat(TAB, 3)},
      {"a and five CRs", "a" + Repeat(CR, 5) + "b", CR + CR, CR, "a" + Repeat(CR, 3) + "b"},
      {"replacement holds the search text", "aa", "a", "aa", "aaaa"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceAllB(c.text, c.find, c.replacement), c.expected) << c.name;
  // The name without B matches in any case, so "Pre" and "PRE" both become "pre". Replace changes
  // only the first match in any case, while ReplaceB changes only the first exact match.
  EXPECT_EQ(ReplaceAll(std::string_view("<Pre>x</PRE>"), "pre", "pre"), "<pre>x</pre>");
  EXPECT_EQ(Replace("<A><a>", "<a>", "-"), "-<a>");
  EXPECT_EQ(ReplaceB("<A><a>", "<a>", "-"), "<A>-");
}

TEST(TextOperations, FieldsCountEveryDelimiterPlusOne) {
  // Three delimiters make four fields, and an empty text is one empty field. CountFields counts
  // "X" as a delimiter, while CountFieldsB does not.
  EXPECT_EQ(CountFieldsB(VT + "x" + VT + "y" + VT, VT), 4);
  EXPECT_EQ(CountFields("", VT), 1);
  EXPECT_EQ(CountFieldsB("", VT), 1);
  EXPECT_EQ(CountFields("aXbxc", "x"), 3);
  EXPECT_EQ(CountFieldsB("aXbxc", "x"), 2);
  // A delimiter of several characters is matched from the left, without overlap.
  EXPECT_EQ(NthField("aaa", "aa", 1), "");
  EXPECT_EQ(NthField("aaa", "aa", 2), "a");
  EXPECT_EQ(NthField("a,b", ",", 3), "");
}

TEST(TextOperations, PositionsStartAtOne) {
  const std::string text = "abcdef";
  // Start 0 uses up one of the length, so (0, 4) reads what (1, 3) reads and (0, 1) reads nothing.
  // A length past the end is cut at the end.
  EXPECT_EQ(Mid(text, 0, 4), Mid(text, 1, 3));
  EXPECT_EQ(Mid(text, 0, 1), "");
  EXPECT_EQ(Mid(text, 5, 9), "ef");
  // A start past the end finds nothing (0). InStr ignores case but InStrB does not, and Asc reads
  // the byte as unsigned.
  EXPECT_EQ(InStr(7, text, "f"), 0);
  EXPECT_EQ(InStr(0, text, "A"), 1);
  EXPECT_EQ(InStrB(0, text, "A"), 0);
  EXPECT_EQ(Str(13), "13");
  EXPECT_EQ(Str(-4), "-4");
  EXPECT_EQ(Asc("\xE9"), 0xE9);
  EXPECT_NE(Asc(""), Asc("L"));
  EXPECT_TRUE(SameText("Script", "sCRIPT"));
}

}  // namespace
}  // namespace TextOperations
