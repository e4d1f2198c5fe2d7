/*
 * Checks the string functions that work on 1-based byte positions: InStr, Replace, ReplaceAll,
 * Mid, Left, Right, Len, Trim, the letter-case changes, StrComp, Chr and Asc. The plain names
 * ignore letter case and their B forms compare bytes exactly. Case folding covers ASCII and the
 * Latin-1 letters written as two-byte UTF-8, where a continuation byte folds according to the byte
 * before it. Starts and lengths outside the text are clamped or give empty results; they never
 * fail.
 */
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform {
namespace {

const std::string CR = "\r";
const std::string TAB = "\t";
// "É" and "é" in UTF-8.
const std::string kCapitalEAcute = "\xC3\x89";
const std::string kSmallEAcute = "\xC3\xA9";

// One row of the InStr table. The start is 1-based, and the two results are the 1-based position
// found ignoring case and found byte-exact, with 0 meaning not found.
struct InStrCase {
  const char* name;
  std::int64_t start;
  std::string text, find;
  std::int64_t ignoringCase, exact;
};

TEST(InStr, FindsTheFirstOccurrenceFromTheStart) {
  // A search text's first byte has no byte before it, so "\x89" alone does not fold the way É's
  // continuation byte does in the text. It matches only exactly, at 3, while "\xA9" matches there
  // only when case is ignored.
  const InStrCase cases[] = {
      {"plain", 1, "abcabc", "bc", 2, 2},
      {"start of 0 searches from the beginning", 0, "abcabc", "a", 1, 1},
      {"negative start searches from the beginning", -5, "abcabc", "a", 1, 1},
      {"start skips earlier occurrences", 2, "abcabc", "a", 4, 4},
      {"start on the occurrence", 4, "abcabc", "abc", 4, 4},
      {"start past the end", 8, "abcabc", "c", 0, 0},
      {"start just past the end", 7, "abcabc", "c", 0, 0},
      {"not found", 1, "abcabc", "x", 0, 0},
      {"empty text", 1, "", "a", 0, 0},
      {"empty find", 1, "abc", "", 0, 0},
      {"find longer than text", 1, "ab", "abc", 0, 0},
      {"ASCII case", 1, "xx<SCRIPT>", "<script", 3, 0},
      {"Latin-1 letter case in UTF-8", 1, "caf" + kCapitalEAcute, "caf" + kSmallEAcute, 1, 0},
      {"a text's continuation byte folds with its lead byte", 1, "x" + kCapitalEAcute, "\xA9", 3, 0},
      {"a search text's first byte has no lead byte", 1, "x" + kCapitalEAcute, "\x89", 0, 3},
      {"multiplication sign is no letter", 1, "\xC3\x97", "\xC3\xB7", 0, 0},
      {"CR line ends", 1, "a\r\rb", CR + CR, 2, 2},
      {"overlapping candidates", 1, "aaab", "aab", 2, 2},
      {"periodic search text", 1, "abababac", "ababac", 3, 3},
  };
  for (const InStrCase& c : cases) {
    EXPECT_EQ(InStr(c.start, c.text, c.find), c.ignoringCase) << c.name;
    EXPECT_EQ(InStrB(c.start, c.text, c.find), c.exact) << c.name;
    // A TextFinder search starts at the beginning, so it is checked only on rows whose start
    // clamps to 1.
    if (c.start <= 1) {
      EXPECT_EQ(InStr(c.text, TextFinder(c.find, CaseMode::IgnoreCase)), c.ignoringCase) << c.name;
      EXPECT_EQ(InStr(c.text, TextFinder(c.find, CaseMode::Exact)), c.exact) << c.name;
    }
  }
}

// Ignoring case, Replace changes "One", the first occurrence in any case; ReplaceB skips it and
// changes the exact "one". An empty search text or an empty text is returned as it is.
TEST(Replace, ReplacesOnlyTheLeftmostOccurrence) {
  EXPECT_EQ(Replace("One one ONE", "one", "two"), "two one ONE");
  EXPECT_EQ(ReplaceB("One one ONE", "one", "two"), "One two ONE");
  EXPECT_EQ(Replace("abc", "b", ""), "ac");
  EXPECT_EQ(Replace("abc", "x", "y"), "abc");
  EXPECT_EQ(Replace("abc", "", "y"), "abc");
  EXPECT_EQ(Replace("", "a", "y"), "");
}

TEST(Replace, ReplacesWhatInStrFound) {
  // A loop that finds with InStr and replaces with Replace must change the
  // occurrence it found, letter case ignored alike in both.
  std::string text = "<P>one</p><p>two</P>";
  // The cap of 10 ends the loop should a round leave the found occurrence in place. A count of 2
  // shows that each round removed exactly one "</p>", whatever its case.
  int rounds = 0;
  while (InStr(text, "</p>") > 0 && ++rounds < 10) text = Replace(text, "</p>", "");
  EXPECT_EQ(text, "<P>one<p>two");
  EXPECT_EQ(rounds, 2);
}

TEST(ReplaceAll, DoesNotRescanItsOwnReplacement) {
  struct Case {
    const char* name;
    std::string text, find, replacement, ignoringCase, exact;
  };
  // The scan resumes after each match in the text as given. Three CRs replaced pair by pair give
  // one CR plus the CR left over, two in all; five tabs give two tabs plus one, three in all.
  const Case cases[] = {
      {"three CRs become two", CR + CR + CR, CR + CR, CR, CR + CR, CR + CR},
      {"four CRs become two", CR + CR + CR + CR, CR + CR, CR, CR + CR, CR + CR},
      {"five tabs become three", std::string(5, '\t'), TAB + TAB, TAB, std::string(3, '\t'), std::string(3, '\t')},
      {"replacement holds the search text", "aXa", "a", "aa", "aaXaa", "aaXaa"},
      {"matches never overlap", "aaaa", "aa", "b", "bb", "bb"},
      {"letter case ignored or not", "Ab ab AB", "ab", "x", "x x x", "Ab x AB"},
      {"deleting", "a-b-c", "-", "", "abc", "abc"},
      {"no occurrence", "abc", "x", "y", "abc", "abc"},
      {"empty search text", "abc", "", "y", "abc", "abc"},
      {"empty text", "", "a", "b", "", ""},
      {"whole text", "abc", "ABC", "", "", "abc"},
      {"shrinking at both ends", "xyaxyxy", "xy", "z", "zazz", "zazz"},
      {"same length", "<b>1</b><b>2", "<b>", "<i>", "<i>1</b><i>2", "<i>1</b><i>2"},
      // Ignoring case, a continuation byte folds by the byte before it in
      // the text as given, not by a replacement written there.
      {"replacement before a continuation byte", "\x89\x89", "\x89", "\xC3", "\xC3\xC3", "\xC3\xC3"},
      {"Latin-1 letter case in UTF-8", "caf" + kCapitalEAcute + "!", "caf" + kSmallEAcute, "x", "x!",
       "caf" + kCapitalEAcute + "!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement), c.ignoringCase) << c.name;
    EXPECT_EQ(ReplaceAllB(c.text, c.find, c.replacement), c.exact) << c.name;
    // A text handed over is changed where it lies, or copied when it grows.
    EXPECT_EQ(ReplaceAll(std::string(c.text), c.find, c.replacement), c.ignoringCase) << c.name;
    EXPECT_EQ(ReplaceAllB(std::string(c.text), c.find, c.replacement), c.exact) << c.name;
    // A finder built once replaces alike.
    EXPECT_EQ(ReplaceAll(std::string(c.text), TextFinder(c.find, CaseMode::IgnoreCase), c.replacement), c.ignoringCase)
        << c.name;
    EXPECT_EQ(ReplaceAll(std::string(c.text), TextFinder(c.find, CaseMode::Exact), c.replacement), c.exact) << c.name;
  }
}

// CR LF counts as one line end, but LF followed by CR counts as two, so "d\n\re" keeps two marks.
TEST(ReplaceLineEndings, TurnsEveryKindOfLineEndIntoOne) {
  EXPECT_EQ(ReplaceLineEndings("a\r\nb\nc\rd\n\re", CR), "a\rb\rc\rd\r\re");
  EXPECT_EQ(ReplaceLineEndings("a\rb", "\n"), "a\nb");
  EXPECT_EQ(ReplaceLineEndings("\r\n", "\r\n"), "\r\n");
}

TEST(Mid, TakesThePositionsThatExist) {
  struct Case {
    std::int64_t start, length;
    std::string expected;
  };
  const std::string text = "abcdef";
  // A start below 1 takes the positions before 1 out of the length. Start 0 with length 4 equals
  // start 1 with length 3, and start -1 with length 4 gives "ab". Start -5 with length 3 ends
  // before position 1 and gives nothing.
  const Case cases[] = {
      {1, 3, "abc"}, {2, 2, "bc"}, {0, 4, "abc"}, {-1, 4, "ab"}, {5, 10, "ef"},  {6, 1, "f"},
      {7, 1, ""},    {1, 0, ""},   {1, -1, ""},   {-5, 3, ""},   {1, 100, text},
  };
  for (const Case& c : cases) EXPECT_EQ(Mid(text, c.start, c.length), c.expected) << c.start << "," << c.length;
  EXPECT_EQ(Mid(text, 0, 4), Mid(text, 1, 3));
  EXPECT_EQ(Mid(text, 3), "cdef");
  EXPECT_EQ(Mid(text, 0), text);
  EXPECT_EQ(Mid("", 1, 1), "");
}

// Counts below 1 give the empty text, and counts past the length give the whole text.
TEST(LeftRight, TakeUpToTheWholeText) {
  EXPECT_EQ(Left("abc", 2), "ab");
  EXPECT_EQ(Left("abc", 5), "abc");
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Left("abc", -1), "");
  EXPECT_EQ(Right("abc", 2), "bc");
  EXPECT_EQ(Right("abc", 5), "abc");
  EXPECT_EQ(Right("abc", -1), "");
  EXPECT_EQ(Right("", 1), "");
}

// Len counts bytes just as LenB does, so é in UTF-8 adds 2.
TEST(Len, CountsBytes) {
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Len("caf" + kSmallEAcute), 5);
  EXPECT_EQ(LenB("caf" + kSmallEAcute), 5);
}

// Space, tab, CR and LF are trimmed, while \x0B and \x0C stay at both ends.
TEST(Trim, RemovesBlanksButNotFieldMarks) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(LTrim("  a  "), "a  ");
  EXPECT_EQ(RTrim("  a  "), "  a");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\x0B"
                 "a\x0C"),
            "\x0B"
            "a\x0C");
}

// The byte length never changes, because each Latin-1 letter in UTF-8 keeps its lead byte and
// swaps only the continuation byte.
TEST(LetterCase, ChangesAsciiAndLatin1LettersKeepingTheLength) {
  EXPECT_EQ(Uppercase("abc xyz 123"), "ABC XYZ 123");
  EXPECT_EQ(Lowercase("ABC XYZ 123"), "abc xyz 123");
  EXPECT_EQ(Uppercase("caf" + kSmallEAcute), "CAF" + kCapitalEAcute);
  EXPECT_EQ(Lowercase("CAF" + kCapitalEAcute), "caf" + kSmallEAcute);
  // Multiplication and division signs, sharp s and y with diaeresis stay.
  EXPECT_EQ(Lowercase("\xC3\x97"), "\xC3\x97");
  EXPECT_EQ(Uppercase("\xC3\xB7\xC3\x9F\xC3\xBF"), "\xC3\xB7\xC3\x9F\xC3\xBF");
  // A continuation byte after another lead byte is no Latin-1 letter.
  EXPECT_EQ(Uppercase("\xC4\xA9"), "\xC4\xA9");
}

// StrComp returns -1, 0 or 1, and a text that is a prefix of another sorts first. With
// kBinaryCompare bytes compare unsigned, so a byte beyond ASCII sorts after "z".
TEST(StrComp, ComparesIgnoringCaseOrByteForByte) {
  EXPECT_EQ(StrComp("abc", "ABC"), 0);
  EXPECT_EQ(StrComp("abc", "ABC", kBinaryCompare), 1);
  EXPECT_EQ(StrComp("abc", "abd"), -1);
  EXPECT_EQ(StrComp("ab", "abc"), -1);
  EXPECT_EQ(StrComp("abc", "ab"), 1);
  EXPECT_EQ(StrComp("", ""), 0);
  EXPECT_EQ(StrComp("\xC3\xA9", "z", kBinaryCompare), 1);  // bytes compare unsigned
  EXPECT_TRUE(SameText("Caf" + kCapitalEAcute, "CAF" + kSmallEAcute));
  // The texts differ first in the byte after a lead byte they share.
  EXPECT_TRUE(SameText("caf" + kCapitalEAcute, "caf" + kSmallEAcute));
  // É and é fold alike, so the texts first differ at "b" against "a", which gives 1.
  EXPECT_EQ(StrComp("caf" + kCapitalEAcute + "b", "caf" + kSmallEAcute + "a"), 1);
  EXPECT_EQ(StrComp("\xC4\x89", "\xC4\xA9"), -1);  // after another lead byte it is no letter
  EXPECT_FALSE(SameText("abc", "abcd"));
}

// Chr gives one byte for codes 0 to 255 and the empty text outside that range. Asc reads the first
// byte unsigned and gives 0 for an empty text.
TEST(ChrAsc, AreInversesOnBytes) {
  EXPECT_EQ(Chr(13), CR);
  EXPECT_EQ(Chr(0), std::string(1, '\0'));
  EXPECT_EQ(Chr(233), "\xE9");
  EXPECT_EQ(Chr(256), "");
  EXPECT_EQ(Chr(-1), "");
  for (int code = 0; code < 256; ++code) EXPECT_EQ(Asc(Chr(code)), code);
  EXPECT_EQ(Asc("AB"), 65);
  EXPECT_EQ(Asc(""), 0);
}

}  // namespace
}  // namespace Platform
