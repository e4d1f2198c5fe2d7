// The comment remover as a whole: its gates, the slash and apostrophe
// comments, the closing compaction of line ends. Lines end in CR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrefsStandIn.h"
#include "optimizers/CommentRemover.h"
#include "platform/ui/ControlLookup.h"

namespace {

using OptimizeModule::RemoveScriptComments;
using OptimizerTesting::PrefsStandIn;

// Rows that leave out the page name run as a script page, "x.js".
struct Case {
  const char* name;
  std::string code;
  std::string expected;
  std::string pageName = "x.js";
};

// Each test gets a fresh prefs object for its whole run; the test without this fixture expects a
// Platform::NilObjectException, so every call here depends on it existing.
class CommentRemover : public ::testing::Test {
 protected:
  // EXPECT keeps going after a failing row, so one run reports every row that fails.
  void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Most expected outputs gain a final CR where the input had none, so "a = 1;//note" comes
      // back as "a = 1;//note\r".
      EXPECT_EQ(RemoveScriptComments(c.code, c.pageName), c.expected) << c.name;
    }
  }
  PrefsStandIn prefs;
};

TEST_F(CommentRemover, SlashComments) {
  ExpectAll({
      {"after a blank, the blank and the line end stay", "a = 1; //note\rb = 2;", "a = 1; \rb = 2;\r"},
      {"glued to the code", "a = 1;//note", "a = 1;//note\r"},
      {"at the very start of the code", "// first\rx", "// first\rx\r"},
      {"an address in a string is no comment", "s = 'a://b'; // go\r", "s = 'a://b'; \r"},
      {"inside an argument list", "f(a, //arg\r  b)", "f(a, \r  b)\r"},
      {"CDATA lines", "x\r//<![CDATA[\ry\r//]]>\r", "x\ry\r"},
      {"closing an HTML comment", "x\r//-->\r", "x\r//-->\r"},
      {"an arrow keeps it", "x\r// -->\r", "x\r//  -->\r"},
      {"a copyright notice keeps it", "x\r// Copyright notice\r", "x\r//  Copyright notice\r"},
      {"copyright in any case", "x\r// COPYRIGHT\r", "x\r//  COPYRIGHT\r"},
      {"a notice goes with its line end", "a = 1; // (c) Apple Inc.\rb = 2;", "a = 1; b = 2;\r"},
      {"whatever it holds", "x\r// Copyright APPLE INC.\r// next\ry", "x\ry\r"},
      {"a comment inside a glued one", "x;// a // b\r", "x;// a \r"},
      {"ends of server code keep it", "a; // note ?>\rb; // note %>\r", "a; //  note ?>\rb; //  note %>\r"},
      {"no line end after it", "a; // c", "a; \r"},
  });
}

// A placeholder after the slashes keeps the comment, one before them does not, and one right after
// a block comment closes up against the code before it.
TEST_F(CommentRemover, PlaceholdersNextToComments) {
  ExpectAll({
      {"a placeholder after the slashes keeps the comment", "a; // see <^7@q3defstu4x\rb; // gone\r",
       "a; //  see <^7@q3defstu4x\rb; \r"},
      {"a placeholder before them is no part of it", "<^7@q3defstu4 // c\r", "<^7@q3defstu4 \r"},
      {"a placeholder right after a block comment", "x /* c */<^7@q3defstu6\r", "x <^7@q3defstu6\r"},
  });
}

// Every slash of a run comes out as it went in; only runs of four or more
// shrink, by halves, to two or three, and not inside a quoted text or an
// address, where they are data.
TEST_F(CommentRemover, RunsOfSlashes) {
  // A quote left open on an earlier line protects nothing on the next one, and the protection of
  // "url(" ends at its closing parenthesis, so "url(a) x////y" still shrinks to "x//y".
  ExpectAll({
      {"four after a letter", "x////y", "x//y\r"},
      {"five and six", "x/////y//////z", "x///y//z\r"},
      {"three before a blank", "x/// y", "x/// y\r"},
      {"three after a blank start a comment", "a /// y\rb", "a \rb\r"},
      {"four after a blank", "s = 1; //// x\r", "s = 1; \r"},
      {"five in a string", "u = \"a/////b\";", "u = \"a/////b\";\r"},
      {"base64 data in an address", ".i{background:url(data:image/gif;base64,R0lGOD////yH5)}",
       ".i{background:url(data:image/gif;base64,R0lGOD////yH5)}\r"},
      {"an address in capitals", "b:URL(a////b)", "b:URL(a////b)\r"},
      {"after the address", "url(a) x////y", "url(a) x//y\r"},
      {"a string of an earlier line", "u = 'a\rx////y", "u = 'a\rx//y\r"},
      {"an address", "h = 'http://x.org/a//b';", "h = 'http://x.org/a//b';\r"},
  });
}

// An opening inside a quoted text that began on its line is no comment, so
// the closing quote stays.
TEST_F(CommentRemover, OpeningsInsideQuotedTexts) {
  // A backslash before a quote keeps the text open, backticks count as quotes, and a comment line
  // after a quote left open on the line before goes with its CR.
  ExpectAll({
      {"slashes in double quotes", "x = \"a // b\"; // c\r", "x = \"a // b\"; \r"},
      {"slashes in apostrophes", "x = 'see // here';\r", "x = 'see // here';\r"},
      {"an escaped quote does not end the text", "x = \"q\\\" // r\";\r", "x = \"q\\\" // r\";\r"},
      {"a closed text does not count", "x = \"a\" + 'b'; // c\r", "x = \"a\" + 'b'; \r"},
      {"a text of an earlier line does not count", "x = \"a\r// c\r", "x = \"a\r"},
      {"a notice in a template text", "t = `a // Apple Inc`;\r", "t = `a // Apple Inc`;\r"},
      {"a block comment in a string", "x = \" /* s\"; /* real */ y", "x = \" /* s\";  y\r"},
      {"a closing mark in quotes ends the comment", "x; /* a \"*/\" b */\r", "x; \" b */\r"},
  });
}

// With a doctype, "a //b" stays as it is and gets no added blank, while "a // c" goes and four
// slashes still shrink. Code that starts as xml gets no final CR, and its comment stays with the
// blank added.
TEST_F(CommentRemover, DoctypeAndXml) {
  ExpectAll({
      {"no blank is added in a page with a doctype", "<!DOCTYPE\ra //b\ra // c\rp////q\r",
       "<!DOCTYPE\ra //b\ra \rp//q\r"},
      {"xml text gets no line end", "<?xml version\ra; // c", "<?xml version\ra; //  c"},
  });
}

// Apostrophe comments count only in page names ending in asp or aspx, in any case. They go after a
// TAB or as a line of their own, and stay after blanks, after code, at the very start, or before
// "%>".
TEST_F(CommentRemover, ApostropheCommentsOfAspPages) {
  ExpectAll({
      {"after a TAB", "x\r\t' note\r", "x\r\t\r", "x.asp"},
      {"after blanks it stays", "x\r  ' note\r", "x\r  ' note\r", "x.asp"},
      {"after code it stays", "x = 1 ' note\r", "x = 1 ' note\r", "x.asp"},
      {"at the very start it stays", "' start\rx", "' start\rx\r", "x.asp"},
      {"ending the server code it stays", "x\r\t' end %>\r", "x\r\t' end %>\r", "x.asp"},
      {"a line of its own", "a\r' note\rb", "a\rb\r", "page.ASPX"},
      {"in a script page nothing", "x\r\t' note\r", "x\r\t' note\r", "x.js"},
  });
}

// A line of two blanks is not folded like a line of one; five CRs at the start go entirely.
TEST_F(CommentRemover, LineEnds) {
  ExpectAll({
      {"five in a row", "a\r\r\r\r\rb", "a\r\rb\r"},
      {"a blank line", "x\r \ry", "x\ry\r"},
      {"two blanks stay", "x\r  \ry", "x\r  \ry\r"},
      {"five at the start", "\r\r\r\r\rx", "x\r"},
  });
}

// The check boxes are read on every call, not once. With both off the code comes back unchanged,
// without even the final CR.
TEST_F(CommentRemover, ReadsItsCheckBoxesWhenItRuns) {
  const std::string code = "a; // c\rb /* d */\r";
  // Both boxes are turned off before the first call.
  prefs.Set("RemoveCommentsJS", 0);
  prefs.Set("RemoveBlockCommentsJS", 0);
  EXPECT_EQ(RemoveScriptComments(code, "x.js"), code) << "both off: not even a line end is added";
  EXPECT_EQ(RemoveScriptComments("a; // c", "x.js"), "a; // c");

  prefs.Set("RemoveBlockCommentsJS", 1);
  EXPECT_EQ(RemoveScriptComments(code, "x.js"), "a; // c\rb \r") << "block comments only";

  prefs.Set("RemoveCommentsJS", 1);
  prefs.Set("RemoveBlockCommentsJS", 0);
  EXPECT_EQ(RemoveScriptComments(code, "x.js"), "a; \rb /* d */\r") << "line comments only";
}

// A page name ending in .css, or a style tag of type text/css, needs RemoveCSScomments, in any
// case; a script page holding the same text does not. With both script boxes off, nothing happens
// even with the CSS box on.
TEST_F(CommentRemover, StyleSheetsNeedTheirOwnCheckBox) {
  const std::string css = "a { } /* c */\r";
  EXPECT_EQ(RemoveScriptComments(css, "site.css"), css);
  EXPECT_EQ(RemoveScriptComments("<style type=\"text/css\"> /* c */\r", "x.html"),
            "<style type=\"text/css\"> /* c */\r");
  EXPECT_EQ(RemoveScriptComments(css, "x.js"), "a { } \r");

  prefs.Set("RemoveCSScomments", 1);
  EXPECT_EQ(RemoveScriptComments(css, "SITE.CSS"), "a { } \r");
  EXPECT_EQ(RemoveScriptComments("<style type=\"TEXT/CSS\"> /* c */\r", "x.html"), "<style type=\"TEXT/CSS\"> \r");

  prefs.Set("RemoveCommentsJS", 0);
  prefs.Set("RemoveBlockCommentsJS", 0);
  EXPECT_EQ(RemoveScriptComments(css, "site.css"), css) << "the remover's own gate comes first";
}

// Hash comments go only in page names ending in php with any case and any digits, or in pages
// holding both a php language attribute and "?php". Slash comments come out first, so "// b # c"
// goes whole.
TEST_F(CommentRemover, HashCommentsOnlyInPhpCode) {
  const std::string code = "a = 1; # note\r";
  ExpectAll({
      {"a php page", code, "a = 1; \r", "x.php"},
      {"any case, any version", code, "a = 1; \r", "x.PHP3"},
      {"a page with only ?php", "<?php\r" + code, "<?php\r" + code, "x.html"},
      {"a page with only the type", "<script language=\"php\">\r" + code, "<script language=\"php\">\r" + code,
       "x.html"},
      {"a page with both", "<script language=\"PHP\">?php\r" + code, "<script language=\"PHP\">?php\ra = 1; \r",
       "x.html"},
      {"slash comments first", "a; // b # c\rd; # e\r", "a; \rd; \r", "x.php"},
  });
  // With the line comment box off, hash comments stay too.
  prefs.Set("RemoveCommentsJS", 0);
  EXPECT_EQ(RemoveScriptComments(code, "x.php"), code) << "hash comments belong to the line comments";
}

// With the literals behind stand-ins, the tests of the code's kind read it
// with its literals, as the passes before them have left it.
TEST_F(CommentRemover, ContextTestsReadTheCodeWithItsLiteralsAsThePassesLeftIt) {
  // Each row hands the remover its own code reader as the third argument.
  struct ScanCase {
    const char* name;
    std::string code, expected, pageName;
    OptimizeModule::CodeReader read;
  };
  // A mention inside quotes counts for the php or style test, but one inside a comment that a pass
  // has removed does not.
  const ScanCase cases[] = {
      {"a PHP mention in quotes counts", "<script language=\"php\">?php\ra = 1; # note\r",
       "<script language=\"php\">?php\ra = 1; \r", "x.html", SqueezerPasses::ReadPhpCode},
      {"one in a removed slash comment does not", "<script language=\"php\">\rb; // ?php\ra = 1; # note\r",
       "<script language=\"php\">\rb; \ra = 1; # note\r", "x.html", SqueezerPasses::ReadPhpCode},
      {"a style type in quotes keeps block comments", "s = \"text/css\"; /* c */\r", "s = \"text/css\"; /* c */\r",
       "x.js", SqueezerPasses::ReadScript},
      {"one in a removed hash comment does not", "a = 1; # text/css\rb; /* c */\r", "a = 1; \rb; \r", "x.php",
       SqueezerPasses::ReadPhpCode},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(RemoveScriptComments(c.code, c.pageName, c.read), c.expected) << c.name;
}

// The literals go back into the code as the last pass left it: also after
// a block comment or a run of line ends went once the context was read.
TEST_F(CommentRemover, ResultHoldsTheLiteralsOfTheCodeTheLastPassLeft) {
  // Escape bytes, one before what looks like a stand-in's digit.
  const std::string ownEscapes = std::string("a\x01") + "4 = 'b\x01';\r";
  // The code's own escape bytes come back unchanged. In the last row the style type is read before
  // the block comment pass, so that comment stays even though the line ends in front of it were
  // folded.
  const Case cases[] = {
      {"nothing removed", "s = 'a';", "s = 'a';\r"},
      {"slashes only inside the literal", "s = 'a // b';\r", "s = 'a // b';\r"},
      {"an escape byte of the code's own", ownEscapes, ownEscapes},
      {"a block comment after the literal", "s = 'a'; /* c */\r", "s = 'a'; \r"},
      {"a comment opening inside the literal", "s = '/* c */'; // d\r", "s = '/* c */'; \r"},
      {"line ends compacted between literals", "a = \"x\";\r\r\r\rb = 'y';", "a = \"x\";\rb = 'y';\r"},
      {"a style type read before the block comment pass", "s = \"text/css\";\r\r/* c */\r",
       "s = \"text/css\";\r/* c */\r"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RemoveScriptComments(c.code, c.pageName, SqueezerPasses::ReadScript), c.expected) << c.name;
}

// Without the fixture no prefs object exists, and the remover throws on its first call.
TEST(CommentRemoverWithoutPreferences, FailsWithTheFrameworksNilObjectError) {
  EXPECT_THROW(RemoveScriptComments("a; // c", "x.js"), Platform::NilObjectException);
}

}  // namespace
