// The server-code squeezer, byte for byte, with its joins for Lasso code.
#include <gtest/gtest.h>

#include <string>

#include "SqueezerCases.h"
#include "optimizers/Squeezers.h"

namespace {

using namespace OptimizerTesting;
using OptimizeModule::OptimizeASPBlocks;
using OptimizeModule::OptimizePHP;
using OptimizeModule::OptimizePHPBlocks;

void ExpectServerCode(std::span<const SqueezerCase> cases) { ExpectSqueezed(OptimizePHP, "a.php", cases); }

TEST(ServerCodeSqueezer, RemovesBlanksTabsAndReturnsByTheSettings) {
  const std::string tabs1024(1024, '\t');
  const SqueezerCase cases[] = {
      {"empty", "", ""},
      {"all tabs without removing space", "\tif(a)\t{\tb();\t}", "if(a){b();}", "", kKeepSpace},
      {"waste tabs without removing space", "\tif(a)\t{", "\tif(a)\t{", "", kWasteTabsKeepSpace},
      {"1024 waste tabs", tabs1024 + "x", "\tx", "", kWasteTabs},
      {"1025 waste tabs", tabs1024 + "\tx", "\t\tx", "", kWasteTabs},
      {"one leading blank with blanks kept", "\r   x", "\r  x", "", kKeepSpace},
      {"blank line", "a\r    \rb", "a\rb"},
      {"blanks between other characters", "a   b", "a   b"},
      {"blanks before a line end", "x   \ry", "x   \ry"},
      {"blanks around =", "a  =  b", "a = b"},
      {"blanks between closing braces", "}   }", "}}"},
      {"blanks between closing braces kept", "}   }", "}   }", "", kKeepSpace},
      {"closing lines", "}\r}\r}", "}}}"},
      {"closing lines, only waste returns", "}\r}\r}", "}\r}\r}", "", kWasteReturns},
      {"closing lines, returns kept", "}\r}\r}", "}\r}\r}", "", kNoReturnRemoval},
      {"double return, returns kept", "a\r\rb", "a\rb", "", kNoReturnRemoval},
      {"triple return, only waste returns", "a\r\r\rb", "a\r\rb", "", kWasteReturns},
      {"placeholder of a block store", "<?php\r<^7@q3qrsfgh4 $a  =  1; ?>", "<?php\r<^7@q3qrsfgh4 $a = 1; ?>"},
  };
  ExpectServerCode(cases);
}

TEST(ServerCodeSqueezer, JoinsLassoLines) {
  const SqueezerCase cases[] = {
      {"semicolon and blank", "x; \ry", "x;y", "shop.lasso"},
      {"semicolon alone", "x;\ry", "x;\ry", "shop.lasso"},
      {"semicolon and blanks", "x;   \ry", "x;y", "shop.lasso"},
      {"-->", "x;-->", "x;\r-->", "shop.lasso"},
      {"brackets", "]\r[", "][", "shop.lasso"},
      {"LassoScript in a page", "<?LassoScript x; \ry ]\r[", "<?LassoScript x;y ]\r[", "index.html"},
      {"letter case of the name", "x; \ry ]\r[", "x;y ][", "SHOP.LAS"},
      {"letter case of the code", "<?lassoscript x; \ry", "<?lassoscript x;y", "index.html"},
      {".las in a longer name", "x; \ry ]\r[", "x;y ][", "notes.last.php"},
      {"only waste returns", "x; \ry ]\r[", "x; \ry ]\r[", "shop.lasso", kWasteReturns},
      {"returns kept", "x; \ry ]\r[", "x; \ry ]\r[", "shop.lasso", kNoReturnRemoval},
      {"not Lasso", "x; \ry ]\r[", "x; \ry ]\r[", "a.php"},
  };
  ExpectServerCode(cases);
}

// A string's value is data the server uses, and what a comment says stays
// as written: the Lasso joins act outside both.
TEST(ServerCodeSqueezer, JoinsLassoLinesOutsideStringsAndComments) {
  const SqueezerCase cases[] = {
      {"a semicolon and a blank in a string", "<?lasso x = 'a; \rb'; \ry ?>", "<?lasso x = 'a; \rb';y ?>",
       "shop.lasso"},
      {"brackets in a string", "[x = \"]\r[\"]\r[y]", "[x = \"]\r[\"][y]", "shop.lasso"},
      {"an escaped quote does not end the string", "[x = 'it\\'s; \r']\r[y]", "[x = 'it\\'s; \r'][y]", "shop.lasso"},
      {"Lasso code in a string of a LassoScript block", "<?LassoScript\rvar('t' = \"\r[a]\r[b] \r\"); \r?>",
       "<?LassoScript\rvar('t' = \"\r[a]\r[b] \r\");?>", "index.lasso"},
      {"a block comment", "[/* a; \r]\r[ */ x]", "[/* a; \r]\r[ */ x]", "shop.lasso"},
      {"\"-->\" in a line comment", "<?lasso x; // a;-->\r?>", "<?lasso x; // a;-->\r?>", "shop.lasso"},
      {"a semicolon outside the code of a page", "<p>a; \rb</p>", "<p>a;b</p>", "shop.lasso"},
  };
  ExpectServerCode(cases);
}

// A "#" marks a Lasso variable, and opens no comment: the string after it
// is data, also in a "<?lasso" block of a page of any name.
TEST(ServerCodeSqueezer, TheStoreReadsLassoBlocksAsLasso) {
  PrefsStandIn prefs;
  const std::string store = "?\x06lasso #x = 'a  {  b';<^7@q3qrsfgh2?php $b  =  'c  {  d';";
  EXPECT_EQ(OptimizePHPBlocks(store, "page.html"), "?\x06lasso #x = 'a  {  b';<^7@q3qrsfgh2?php $b = 'c  {  d';");
  EXPECT_EQ(OptimizePHPBlocks("?\x06= #x + 'a  {  b'", "page.lasso"), "?\x06= #x + 'a  {  b'");
}

// A join would pull the next line into a comment left in the code (comment
// removal off, or a comment it keeps) and change what the code does.
TEST(ServerCodeSqueezer, NeverJoinsTheNextLineIntoAComment) {
  const SqueezerCase cases[] = {
      {"closing lines after a comment", "a(); // end }\r}", "a(); // end }\r}"},
      {"closing lines without a comment", "a(); }\r}", "a(); }}"},
      {"Lasso semicolon after a comment", "x; // n; \ry", "x; // n; \ry", "shop.lasso"},
      {"Lasso brackets after a comment", "x // a]\r[b", "x // a]\r[b", "shop.lasso"},
      {"a comment on an earlier line", "// note\rx; \ry", "// note\rx;y", "shop.lasso"},
      {"a comment glued to code", "}//end}\r}", "}//end}\r}"},
      {"a hash comment", "} # }}}\r}", "} # }}}\r}"},
      {"a hash comment glued to code", "}#}\r}", "}#}\r}"},
  };
  ExpectServerCode(cases);
}

TEST(ServerCodeSqueezer, StringsOfPhpCodeKeepTheirValues) {
  const SqueezerCase cases[] = {
      {"blanks in a quoted string", "<?php $a  =  'x   {  y';", "<?php $a = 'x   {  y';"},
      {"an escaped quote does not end the string", "<?php $a = \"q\\\"  }\";", "<?php $a = \"q\\\"  }\";"},
      {"TABs in a string", "<?php $a = \"x\ty\t\tz\";", "<?php $a = \"x\ty\t\tz\";"},
      {"TABs in a string, only waste tabs", "<?php $a = \"x\t\tz\";", "<?php $a = \"x\t\tz\";", "", kWasteTabs},
      {"a string across lines", "<?php $a = 'one\r\r  }\r';", "<?php $a = 'one\r\r  }\r';"},
      {"a heredoc keeps its blank lines and its closing label's indentation",
       "<?php\r$a = <<<EOT\r  one\r\r  two  }\r  EOT;\r", "<?php\r$a = <<<EOT\r  one\r\r  two  }\r  EOT;\r"},
      {"a nowdoc", "<?php\r$a = <<<'RAW'\r\r x  }\rRAW;\r", "<?php\r$a = <<<'RAW'\r\r x  }\rRAW;\r"},
      {"a heredoc without its closing label runs to the end", "<?php\r$a = <<<EOT\r\rx  }",
       "<?php\r$a = <<<EOT\r\rx  }"},
      {"an apostrophe in a comment opens no string", "<?php # don't\r$a  =  1; // it's\r$b  =  'c  }';\r",
       "<?php # don't\r$a = 1; // it's\r$b = 'c  }';\r"},
      {"markup between the blocks holds no strings", "<p>'a  }'</p><?php $b = 'a  }'; ?>\r<p>'a  }'</p>",
       "<p>'a }'</p><?php $b = 'a  }'; ?>\r<p>'a }'</p>"},
      {"\"?>\" ends a line comment", "<?php // c ?>\r<p>'a  }'</p>", "<?php // c ?>\r<p>'a }'</p>"},
      {"a block without \"?>\" runs to the end", "<?php\r$a = '?>  }';\r$b = 'x  }';",
       "<?php\r$a = '?>  }';\r$b = 'x  }';"},
  };
  ExpectServerCode(cases);
}

// The server reads a block up to the first "%>", also one written in a
// string; a JSP comment holds no code.
TEST(ServerCodeSqueezer, StringsOfAspAndJspCodeKeepTheirValues) {
  const SqueezerCase cases[] = {
      {"blanks in a VBScript string", "<% a  =  \"x  {  }\" %>", "<% a = \"x  {  }\" %>", "a.asp"},
      {"a doubled quote stands for one", "<% a = \"say \"\"hi  }\"\" now  }\" %>",
       "<% a = \"say \"\"hi  }\"\" now  }\" %>", "a.asp"},
      {"a backslash escapes nothing in VBScript", "<% a = \"C:\\\"  :  b  =  \"x  }\" %>",
       "<% a = \"C:\\\"  :  b = \"x  }\" %>", "a.asp"},
      {"a VBScript string ends at its line end", "<% a = \"x  }\rb  =  1 %>", "<% a = \"x  }\rb = 1 %>", "a.asp"},
      {"a quote in an apostrophe comment opens no string", "<% ' it's \"\ra  =  \"x  }\" %>",
       "<% ' it's \"\ra = \"x  }\" %>", "a.asp"},
      {"\"%>\" in a string ends the block", "<% a = \"x %>  <p>  \"  }</p>", "<% a = \"x %>  <p>  \" }</p>", "a.asp"},
      {"markup between the blocks holds no strings", "<p>\"a  }\"</p><% b = \"a  }\" %>",
       "<p>\"a }\"</p><% b = \"a  }\" %>", "a.asp"},
      {"JScript as the directive names it", "<%@ Language=\"JScript\" %>\r<% a = 'x  }'; b = \"q\\\"  }\"; %>",
       "<%@ Language=\"JScript\" %>\r<% a = 'x  }'; b = \"q\\\"  }\"; %>", "a.asp"},
      {"Java strings and characters", "<% String a = \"q\\\"  }\"; char c = '\"'; b  =  \"x  }\"; %>",
       "<% String a = \"q\\\"  }\"; char c = '\"'; b = \"x  }\"; %>", "a.jsp"},
      {"a Java text block", "<% String t = \"\"\"\r  a  }\r\r  \"\"\"; %>",
       "<% String t = \"\"\"\r  a  }\r\r  \"\"\"; %>", "a.jsp"},
      {"a JSP comment holds no code", "<%-- \" --%>\r<% a  =  \"x  }\"; %>", "<%-- \" --%>\r<% a = \"x  }\"; %>",
       "a.jsp"},
  };
  ExpectServerCode(cases);
}

TEST(ServerCodeSqueezer, TheStoreOfPhpBlocksIsCodeFromItsFirstByte) {
  PrefsStandIn prefs;
  const std::string store = "?\x06php $a  =  'x  }';<^7@q3qrsfgh2?php $b = \"y\r\r  }\";";
  EXPECT_EQ(OptimizePHPBlocks(store, "page.html"), "?\x06php $a = 'x  }';<^7@q3qrsfgh2?php $b = \"y\r\r  }\";");
}

// Each block of the ASP store is code from its first byte, in the language
// the first one, the page's directive, names.
TEST(ServerCodeSqueezer, TheStoreOfAspBlocksKeepsTheStringsOfItsLanguage) {
  PrefsStandIn prefs;
  const std::string vbscript = "%\x05 a  =  \"x  }\"<^7@q3tuvijk\x06\x34% b  =  \"C:\\\"  :  c  =  \"y  }\"";
  EXPECT_EQ(OptimizeASPBlocks(vbscript, "a.asp"),
            "%\x05 a = \"x  }\"<^7@q3tuvijk\x06\x34% b = \"C:\\\"  :  c = \"y  }\"");
  const std::string jscript = "%\x05@ LANGUAGE = JScript <^7@q3tuvijk\x06\x34% b  =  'it''s  }'";
  EXPECT_EQ(OptimizeASPBlocks(jscript, "a.asp"), "%\x05@ LANGUAGE = JScript <^7@q3tuvijk\x06\x34% b = 'it''s  }'");
  const std::string java = "%\x05 a = \"q\\\"  }\";<^7@q3tuvijk\x06\x34%-- x  =  \" --";
  EXPECT_EQ(OptimizeASPBlocks(java, "a.jsp"), "%\x05 a = \"q\\\"  }\";<^7@q3tuvijk\x06\x34%-- x = \" --");
}

}  // namespace
