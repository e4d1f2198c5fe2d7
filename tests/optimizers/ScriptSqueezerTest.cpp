// The script squeezer, byte for byte, under the settings and contexts that
// switch its passes.
#include <gtest/gtest.h>

#include <string>

#include "../platform/runtime/WaitUntil.h"
#include "PrefsStandIn.h"
#include "SqueezerCases.h"
#include "optimizers/Squeezers.h"
#include "platform/runtime/Thread.h"
#include "platform/ui/ControlLookup.h"

namespace {

using namespace OptimizerTesting;
using OptimizeModule::OptimizeScript;

// Passes OptimizeScript and the name "a.js" to ExpectSqueezed with each case list.
void ExpectScripts(std::span<const SqueezerCase> cases) { ExpectSqueezed(OptimizeScript, "a.js", cases); }

// The same statements stay untouched in a .php file, while in a .csp file the lines are joined and
// the blanks around operators kept. Placeholder text passes through as code.
TEST(ScriptSqueezer, JoinsStatementsAndRemovesBlanksByTheSettings) {
  const SqueezerCase cases[] = {
      {"empty", "", ""},
      {"statements", "x = 1;\ry = 2;\r", "x=1;y=2;"},
      {"statements of a PHP file", "x = 1;\ry = 2;\r", "x = 1;\ry = 2;\r", "a.php"},
      {"statements of a .csp file keep their operator blanks", "x = 1;\ry = 2;\r", "x = 1;y = 2;", "a.csp"},
      {"block", "if (a) {\r  b = 1;\r}\r", "if (a){b=1;}\r"},
      {"block, only waste returns", "if (a) {\r  b = 1;\r}\r", "if (a){\rb=1;\r}\r", "", kWasteReturns},
      {"block, blanks kept", "if (a) {\r  b = 1;\r}\r", "if (a){ b=1;}\r", "", kKeepSpace},
      {"nine closing lines", "}\r}\r}\r}\r}\r}\r}\r}\r}", "}}}}}}}}}"},
      {"closing braces apart", "} } }", "}}}"},
      {"object literal", "x = {a: 'b', c: d || e};", "x={a:'b', c: d||e};"},
      {"blanks between other characters", "a  b", "a  b"},
      {"trailing blanks after a call", "a()   \rb()", "a()   \rb()"},
      {"trailing blanks after a semicolon", "x = 1;   \ry", "x=1;y"},
      {"one leading blank with blanks kept", "   \r   x", "   \r  x", "", kKeepSpace},
      {"placeholder of a block store", "a = 1;\r<^7@q3defstu4b = 2;\r", "a=1;<^7@q3defstu4b=2;"},
  };
  ExpectScripts(cases);
}

// A // glued to the code keeps the line breaks, but "// note" after a blank does not. Lines naming
// "counter" or "google_" keep their breaks too.
TEST(ScriptSqueezer, KeepsUrlsAndCommentsAndTheirLines) {
  const SqueezerCase cases[] = {
      {"URL in a string", "u = \"http://x.org/a\";\rv = 1;\r", "u=\"http://x.org/a\";v=1;"},
      {"bare // switches the joins off", "a = 1;//note\rb = 2;\r", "a=1;//note\rb=2;\r"},
      {"// and a blank does not", "a = 1; // note\rb = 2;\r", "a=1;// note\rb=2;"},
      {"counter", "var counter = 1;\rx = 2;\r", "var counter=1;\rx=2;\r"},
      {"google_", "google_ad = 1;\rx = 2;\r", "google_ad=1;\rx=2;\r"},
      {"--> keeps its own line", "x = 1;\r-->", "x=1;\r-->"},
      {"//--> is joined", "x = 1;\r//-->", "x=1;//-->"},
      {"comment ending in ;", "// call f();\rf();\r", "// call f();\rf();"},
      {"comment ending in ; after a joined line", "e();\r// call f();\rf();\r", "e();// call f();\rf();"},
      {"comment ending in {", "x = 1; // if (a) {\ry = 2;", "x=1;// if (a){\ry=2;"},
      {"comment ending in }", "// }\r}", "// }\r}"},
      {"comment glued to code", "function f() {\rif (a) {\rb();\r}//end}\r}",
       "function f(){\rif (a){\rb();\r}//end}\r}"},
      {"URL outside a string", "a = b ? c ://d\r}\r}", "a=b ? c ://d\r}}"},
      {"text that reads as a stand-in",
       "a = \"@#1$%^&\";\rb = \"\x01"
       "1\x01"
       "0\";",
       "a=\"@#1$%^&\";b=\"\x01"
       "1\x01"
       "0\";"},
  };
  ExpectScripts(cases);
}

// Texts shown to users and regular expressions are data: no pass reaches
// into a string, template or regular-expression literal.
TEST(ScriptSqueezer, LeavesLiteralsAlone) {
  // Division keeps its blanks ("a / b"), while regular expressions, strings and templates are left
  // as written. After the unclosed quote the line break is still removed.
  const SqueezerCase cases[] = {
      {"regular expression", "s.split(/ +/);", "s.split(/ +/);"},
      {"regular expression after a keyword", "return / +/.test(s);", "return / +/.test(s);"},
      {"regular expression with a class", "r = /[/ ]+ {2}/g;", "r=/[/ ]+ {2}/g;"},
      {"division", "x = a / b + c / d;", "x=a / b+c / d;"},
      {"string with braces", "x = \"in {department}\";", "x=\"in {department}\";"},
      {"string with commas and braces", "t = '{d}, {yyyy} as of {h}';", "t='{d}, {yyyy} as of {h}';"},
      {"string with a TAB", "x = \"a\t= b\";", "x=\"a\t= b\";"},
      {"escaped quote", "x = \"a\\\" ; b\";\ry = 1;", "x=\"a\\\" ; b\";y=1;"},
      {"template with an expression", "t = `a  ${ f({ b : 1 }) }  c`;", "t=`a  ${ f({ b : 1 }) }  c`;"},
      {"quote in a comment", "/* it's */ x = 1 ;\ry = ' a ';", "/* it's */ x=1;y=' a ';"},
      {"unclosed quote", "x = 'a ;\ry = 1;", "x='a;y=1;"},
  };
  ExpectScripts(cases);
}

// The cfscript store holds ColdFusion code: a doubled quote stands for
// one, a backslash escapes nothing, and a "#...#" expression in a string
// may hold strings of its own.
TEST(ScriptSqueezer, TheCfscriptStoreKeepsTheStringsOfColdFusionCode) {
  // Each input begins with "cfscript>" and goes to OptimizeCFScriptBlocks as "page.cfm". Blanks
  // inside the strings stay; those outside are squeezed.
  const SqueezerCase cases[] = {
      {"a backslash before the closing quote", "cfscript>x = \"C:\\\";  y  =  \"a  =  b\";",
       "cfscript>x=\"C:\\\";y=\"a  =  b\";"},
      {"a doubled quote", "cfscript>x = 'it''s  =  so';  y  =  1;", "cfscript>x='it''s  =  so';y=1;"},
      {"an expression's string in a string", "cfscript>z = \"#f(\"a  =  b\")# and ##  =  \";",
       "cfscript>z=\"#f(\"a  =  b\")# and ##  =  \";"},
      {"a string across lines", "cfscript>s = \"a  =\r\r  b\";", "cfscript>s=\"a  =\r\r  b\";"},
      {"a quote in a comment", "cfscript>// it's\rx  =  '  =  ';", "cfscript>// it's\rx='  =  ';"},
  };
  ExpectSqueezed(OptimizeModule::OptimizeCFScriptBlocks, "page.cfm", cases);
}

TEST(ScriptSqueezer, TrimsLeadingAndDoubledReturns) {
  // Two leading CRs become one, three or four vanish, and five leave one. Three CRs inside become
  // two.
  const SqueezerCase cases[] = {
      {"two leading CRs", "\r\rx = 1;", "\rx=1;", "", kWasteReturns},
      {"three leading CRs", "\r\r\rx = 1;", "x=1;", "", kWasteReturns},
      {"four leading CRs", "\r\r\r\rx = 1;", "x=1;", "", kWasteReturns},
      {"five leading CRs", "\r\r\r\r\rx = 1;", "\rx=1;", "", kWasteReturns},
      {"three CRs inside", "x = 1;\r\r\ry = 2;", "x=1;\r\ry=2;", "", kWasteReturns},
  };
  ExpectScripts(cases);
}

TEST(ScriptSqueezer, TabsByTheSettings) {
  const std::string tabs1024(1024, '\t');
  // 1024 waste tabs become one tab and 1025 become two. With kKeepSpace every tab goes; with
  // kWasteTabsKeepSpace none do.
  const SqueezerCase cases[] = {
      {"three waste tabs", "\t\t\tx", "\tx", "", kWasteTabs},
      {"1024 waste tabs", tabs1024 + "x", "\tx", "", kWasteTabs},
      {"1025 waste tabs", tabs1024 + "\tx", "\t\tx", "", kWasteTabs},
      {"all tabs without removing space", "\t\t{\tf();\t}", "{f();}", "", kKeepSpace},
      {"waste tabs without removing space", "\t\t{\tf();\t}", "\t\t{\tf();\t}", "", kWasteTabsKeepSpace},
  };
  ExpectScripts(cases);
}

TEST(ScriptSqueezer, PhpContextSplitsStatementsUnlessTheCodeMentionsJavascript) {
  // A .php name, "?php" or "\"php\">" in the code turns a double-blank join into a CR, unless the
  // code names javascript. The upper-case "page.PHP3" is treated like a.php.
  const SqueezerCase cases[] = {
      {"php", "a = 1;  b = 2;", "a = 1;\rb = 2;", "a.php", kKeepSpace},
      {"php with javascript", "a = 1;  b = 'javascript';", "a = 1;  b = 'javascript';", "a.php", kKeepSpace},
      {"?php in the code", "<?php a = 1;  b = 2;", "<?php a = 1;\rb = 2;", "", kKeepSpace},
      {"\"php\"> in the code", "<x y=\"PHP\"> a = 1;  b = 2;", "<x y=\"PHP\"> a = 1;\rb = 2;", "", kKeepSpace},
      {"name in capitals", "x = 1;\r", "x = 1;\r", "page.PHP3"},
  };
  ExpectScripts(cases);
}

// The blanks and tabs that alone keep two tokens apart stay, as one blank.
TEST(ScriptSqueezer, NeverRunsTwoTokensTogether) {
  // One blank stays where removing it would glue "+" to "+" or "++". "a - -b" keeps both of its
  // blanks, and tabs between words become one blank.
  const SqueezerCase cases[] = {
      {"plus and unary plus", "x = a + +b;", "x=a+ +b;"},
      {"plus and increment", "x = i + ++j;", "x=i+ ++j;"},
      {"minus and unary minus", "x = a - -b;", "x=a - -b;"},
      {"tab between words", "var\tx = 1;\rreturn\tx;", "var x=1;return x;"},
      {"tabs between plus signs", "a\t+\t+b", "a+ +b"},
      {"tabs before punctuation", "f(a,\tb)\t;", "f(a,b);"},
  };
  ExpectScripts(cases);
}

TEST(ScriptSqueezer, AMissingPreferencesWindowIsANilObjectError) {
  // With no PrefsStandIn set up, OptimizeScript throws NilObjectException.
  EXPECT_THROW(OptimizeScript("x = 1;", "a.js"), Platform::NilObjectException);
}

// The squeezer keeps no copy of the settings: a change made while it
// yields applies to the passes that read the setting afterwards.
TEST(ScriptSqueezer, ReadsEachSettingWhenAPassNeedsIt) {
  // Supplies the settings for this test only.
  PrefsStandIn prefs;
  std::string squeezed;
  Platform::Thread squeezer([&] { squeezed = OptimizeScript("if (a) {\r  b = 1;\r}\r", "a.js"); });
  // Yields once, then sets WasteReturns to 1 while the squeezer runs.
  Platform::Thread user([&] {
    Platform::Thread::Yield();  // the squeezer is in its blank-run rounds by now
    prefs.Set("WasteReturns", 1);
  });
  ASSERT_TRUE(squeezer.Run());
  ASSERT_TRUE(user.Run());
  // Waits until both threads report NotRunning before reading squeezed, which only the squeezer
  // thread writes.
  ASSERT_TRUE(WaitUntil([&] {
    return squeezer.State() == Platform::ThreadState::NotRunning && user.State() == Platform::ThreadState::NotRunning;
  }));
  // The output matches the "block, only waste returns" case, so the squeezer read WasteReturns
  // after the change.
  EXPECT_EQ(squeezed, "if (a){\rb=1;\r}\r");
}

}  // namespace
