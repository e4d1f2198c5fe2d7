// The hash and block-comment passes alone, before the compaction of line
// ends, and every pass held to its literal search-from-the-start loop.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "LiteralCommentPasses.h"
#include "optimizers/CommentPasses.h"

namespace {

namespace Passes = OptimizeModule::CommentPasses;

// One table row: the name printed when the row fails, the input code, and what the pass must leave
// of it.
struct Case {
  const char* name;
  std::string code;
  std::string expected;
};

// Takes the code by value, so the pass changes a copy; the same row input can then be handed
// unchanged to a second implementation.
std::string Applied(void (*pass)(std::string&), std::string code) {
  pass(code);
  return code;
}

TEST(HashComments, RemovesCommentsThatFollowABlankUnlessTheyHoldKeepTexts) {
  const std::vector<Case> cases{
      {"after code", "a = 1; # note\rb = 2;\r", "a = 1; \rb = 2;\r"},
      {"at the very start", "# first line\r", "# first line\r"},
      {"after a TAB", "x\t# note\r", "x\t\r"},
      {"a copyright notice", "x\r# Copyright notice\r# copyright\r", "x\r# Copyright notice\r# copyright\r"},
      {"a brace", "x\r# if ($a) {\r", "x\r# if ($a) {\r"},
      {"a comment inside a kept one", "x\r# if ($a) { # inner\r", "x\r# if ($a) { \r"},
      {"the end of the code", "$a = 1; # ?> tail\r", "$a = 1; # ?> tail\r"},
      {"a placeholder", "$a = 1; # end<^7@q3qrsfgh4?php $b = 2;\r", "$a = 1; # end<^7@q3qrsfgh4?php $b = 2;\r"},
      {"a colour in a string", "$c = \"#fff\"; # colour\r", "$c = \"#fff\"; \r"},
      {"inside a string", "echo \"Item # 5\";\r", "echo \"Item # 5\";\r"},
      {"after a closed string", "echo 'it # x'; # note\r", "echo 'it # x'; \r"},
      {"no blank after the first hash", "a ## b\r", "a ## b\r"},
      {"no line end after it", "a; # b", "a; # b"},
      {"anchors", "page.php#top # x\r", "page.php#top \r"},
  };
  // Each row runs on its own, and a failure names the row.
  for (const Case& c : cases) EXPECT_EQ(Applied(Passes::RemoveHashComments, c.code), c.expected) << c.name;
}

// A line of one hash goes with its CR, and three such lines leave one. A run of ten hashes
// vanishes, leaving "x\r\ry". The four-hash row shows the shortening reaches the whole text: a run
// of four there also turns a quoted "###" on another line into "##", while three alone stay.
TEST(HashComments, RemovesSeparatorLinesAndShortensRuns) {
  const std::vector<Case> cases{
      {"a hash after a blank at a line end", "x #\r", "x #\r"},
      {"a hash before a TAB", "#\tcomment\r", "#\tcomment\r"},
      {"a line of one hash", "x\r#\ry", "x\ry"},
      {"three such lines leave one", "x\r#\r#\r#\ry", "x\r#\ry"},
      {"after a TAB at a line end", "x\t#\r", "x\r"},
      {"a line of ten", "x\r##########\ry", "x\r\ry"},
      {"a section title", "######## Section ########\r", "### Section \r"},
      {"a run of four shortens a run of three anywhere", "a = \"###\";\r####\r", "a = \"##\";\r\r"},
      {"three alone stay", "a = \"###\";\r", "a = \"###\";\r"},
      {"two at a line end", "x ##\r", "x \r"},
  };
  // Same per-row check as above, on the separator rows.
  for (const Case& c : cases) EXPECT_EQ(Applied(Passes::RemoveHashComments, c.code), c.expected) << c.name;
}

TEST(BlockComments, RemovesCommentsOpenedAfterABlankOrALineEnd) {
  const std::vector<Case> cases{
      {"at the very start", "/* head */\r", "\r"},
      {"between code", "a = 1; /* note */ b = 2;", "a = 1;  b = 2;"},
      {"glued to code", "a = 1;/* note */", "a = 1;/* note */"},
      {"no blank inside", "a = 1; /*note*/", "a = 1; /*note*/"},
      {"a doc comment", "x /** doc */", "x "},
      {"a separator", "x /*= sep =*/", "x "},
      {"over lines", "x\r/*\r* text\r*/\ry", "x\r\ry"},
      {"the star of the opening closes it", "x /*/ x */", "x /*/ x */"},
      {"no nesting", "x /* a /* b */ c */ d", "x  c */ d"},
      {"a closing in quotes ends it", "x; /* a \"*/\" b */\r", "x; \" b */\r"},
      {"an opening in quotes", "x = \" /* s\"; /* real */ y", "x = \" /* s\";  y"},
      {"never closed", "x = 1; /* open\r", "x = 1; /* open\r"},
      {"a notice goes too", "a /* Copyright notice */", "a "},
      {"an address in a style", "url(/*x.gif*/)", "url(/*x.gif*/)"},
      {"into the next block", "x /* open\r<^7@q3defstu4script\ry /* c */\r", "x /* open\r<^7@q3defstu4script\ry \r"},
      {"a placeholder inside", "a /* x <^7@q3defstu4 */ b", "a /* x <^7@q3defstu4 */ b"},
      {"two in a row", "a /* b */ /* c */d", "a  d"},
      {"one right after another", "a /* b *//* c */d", "a d"},
  };
  // Same per-row check as above, on the block comment rows.
  for (const Case& c : cases) EXPECT_EQ(Applied(Passes::RemoveBlockComments, c.code), c.expected) << c.name;
}

// The rows fit replacing three CRs with one and then two with one, each left to right without
// overlap: five CRs become three, then two; seven become three, then two. A run at the very start
// goes entirely.
TEST(CompactLineEnds, FoldsRunsOfLineEndsAsTheReplaceAllsInTurn) {
  const std::vector<Case> cases{
      {"two", "a\r\rb", "a\rb"},
      {"three", "a\r\r\rb", "a\rb"},
      {"four: three, then two", "a\r\r\r\rb", "a\rb"},
      {"five", "a\r\r\r\r\rb", "a\r\rb"},
      {"seven", "a\r\r\r\r\r\r\rb", "a\r\rb"},
      {"a blank line", "a\r \rb", "a\rb"},
      {"blank lines in a row", "a\r \r \r \rb", "a\r \rb"},
      {"two leading ones", "\r\r\r\r\ra", "a"},
      {"runs at both ends", "\r\r\r\r\ra\r\r\r\r\r", "a\r\r"},
  };
  // Each row is checked against both the pass and the literal version.
  for (const Case& c : cases) {
    EXPECT_EQ(Applied(Passes::CompactLineEnds, c.code), c.expected) << c.name;
    EXPECT_EQ(LiteralComments::CompactLineEnds(c.code), c.expected) << c.name;
  }
  // A fixed seed makes every round repeat, so a failing text can be reproduced.
  std::mt19937 random(20261214);
  // Index 0 to 5 picks one character of the six-character literal below; four of the six are CRs,
  // so runs of line ends come up often.
  std::uniform_int_distribution<int> piece(0, 5), length(0, 60);
  for (int round = 0; round < 2000; ++round) {
    std::string code;
    for (int n = length(random); n > 0; --n) code += "\r\r\r \ra"[piece(random)];
    // ASSERT stops at the first mismatch, and the brackets show any leading or trailing blanks and
    // CRs of the text.
    ASSERT_EQ(Applied(Passes::CompactLineEnds, code), LiteralComments::CompactLineEnds(code)) << "[" << code << "]";
  }
}

// Random texts built from the characters the passes look at.
std::string RandomCode(std::mt19937& random) {
  // Blank and CR are listed twice, so they are picked twice as often; both cases of the keep texts
  // and of "url(" are present so the case rules get exercised.
  static const std::vector<std::string> tokens{
      "/", "//", "/*", "*/",     "*",         " ",         " ",         "\r",   "\r",   "\t",   "-",
      "#", "# ", "##", "'",      "\"",        "`",         "\\",        "=",    "a",    "x",    "{",
      ">", "?>", "->", "<^7@q3", "Copyright", "apple inc", "Apple Inc", "////", "url(", "URL(", ")"};
  // Uniform over every index of the table, whatever its length.
  std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  std::string code;
  for (int n = length(random); n > 0; --n) code += tokens[pick(random)];
  return code;
}

// Each of the five passes must match its literal loop on every random text.
TEST(CommentPasses, GiveWhatTheirLiteralLoopsGive) {
  struct Pair {
    const char* name;
    void (*pass)(std::string&);
    // The literal version takes the code by value and returns the result, while the pass changes
    // it in place; Applied bridges the two.
    std::string (*literal)(std::string);
  };
  const std::vector<Pair> pairs{
      {"slash normalisation", Passes::NormaliseSlashes, LiteralComments::NormaliseSlashes},
      {"slash comments", Passes::RemoveSlashComments, LiteralComments::RemoveSlashComments},
      {"apostrophe comments", Passes::RemoveApostropheComments, LiteralComments::RemoveApostropheComments},
      {"hash comments", Passes::RemoveHashComments, LiteralComments::RemoveHashComments},
      {"block comments", Passes::RemoveBlockComments, LiteralComments::RemoveBlockComments},
  };
  // A fixed seed, so the 4000 texts are the same on every run.
  std::mt19937 random(20240611);
  for (int round = 0; round < 4000; ++round) {
    const std::string code = RandomCode(random);
    for (const Pair& pair : pairs) {
      // The first difference stops the whole test and prints the pass and the text.
      ASSERT_EQ(Applied(pair.pass, code), pair.literal(code)) << pair.name << " of [" << code << "]";
    }
  }
}

}  // namespace
