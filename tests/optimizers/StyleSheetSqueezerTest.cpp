// The style-sheet squeezer, byte for byte: blanks, returns, colours, and
// the PHP context that keeps the blanks beside braces.
#include <gtest/gtest.h>

#include <string>

#include "SqueezerCases.h"
#include "optimizers/Squeezers.h"

namespace {

using namespace OptimizerTesting;
using OptimizeModule::OptimizeCSS;

void ExpectStyleSheets(std::span<const SqueezerCase> cases) { ExpectSqueezed(OptimizeCSS, "a.css", cases); }

const std::string kBody = "body {\r  color: #ffffff;\r  background: #FF0000;\r}\r";

TEST(StyleSheetSqueezer, JoinsRulesAndRemovesBlanksByTheSettings) {
  const SqueezerCase cases[] = {
      {"empty", "", ""},
      {"rule", kBody, "body{color:#fff;background:red}"},
      {"rule, only waste returns", kBody, "body{\rcolor:#fff;\rbackground:red;\r}\r", "", kWasteReturns},
      {"rule, blanks kept", kBody, "body{ color:#fff; background:red}", "", kKeepSpace},
      {"rule of a PHP file", kBody, "body { \rcolor:#fff;background:red;}\r", "a.php"},
      {"blanks around punctuation", "a { b : c ; d : e , f }", "a{b:c;d:e,f}"},
      {"blanks around punctuation, blanks kept", "a { b : c ; d : e , f }", "a{b:c;d:e,f}", "", kKeepSpace},
      {"blanks around punctuation of a PHP file", "a { b : c ; d : e , f }", "a {  b:c;d:e,f }", "a.php"},
      {"blank after a brace of a PHP file", "x {y}", "x { y}", "a.php"},
      {"PHP code in a style sheet", "<?php x ?> a {  b  }", "<?php x ?> a{ b}"},
      {"brackets and parentheses", "a[ href ]{ b : url( x ) ; }", "a[href]{b:url( x )}"},
      {"blanks between words", "a  b{c:d}", "a  b{c:d}"},
      {"nothing removed but operators", "x = 1 ; y + z", "x=1;y+z", "", {{"RemoveSpace", 0}, {"RemoveReturns", 0}}},
      {"rules kept apart", "a{b:c;}\rd{e:f;}\r", "a{b:c;}\rd{e:f;}\r", "", {{"RemoveSpace", 0}, {"RemoveReturns", 0}}},
      {"rule over lines", "a\r{\rb:c;\r}\r", "a{b:c}"},
      {"closing lines", "a{b:c}\r}\r}", "a{b:c}}}"},
      {"blank line, only waste returns", "a{\r   \rb:c}", "a{\rb:c}", "", kWasteReturns},
      {"sibling selectors", "h1 + p {}", "h1+p{}"},
  };
  ExpectStyleSheets(cases);
}

// A blank before ":" in a selector is a descendant combinator; strings
// are data.
TEST(StyleSheetSqueezer, LeavesSelectorsAndStringsAlone) {
  const SqueezerCase cases[] = {
      {"pseudo-element of a descendant", ".a ::-webkit-scrollbar { width : 0 }", ".a ::-webkit-scrollbar{width:0}"},
      {"pseudo-class of a descendant", "a:hover , b :focus {c : d}", "a:hover,b :focus{c:d}"},
      {"inside a media query", "@media print { p :first-child { c : d ; } }", "@media print{p :first-child{c:d}}"},
      {"string", "q { content : \"a ; b , #ffffff;\" }", "q{content:\"a ; b , #ffffff;\"}"},
      {"address in quotes", "a{b:url( 'x y.png' )}", "a{b:url( 'x y.png' )}"},
  };
  ExpectStyleSheets(cases);
}

// Inside a math function "+" needs its blanks: "calc(100%+90px)" is
// dropped by a browser with its whole declaration.
TEST(StyleSheetSqueezer, KeepsTheBlanksAroundPlusInsideMathFunctions) {
  const SqueezerCase cases[] = {
      {"calc", "a { width : calc(100% + 90px) ; }", "a{width:calc(100% + 90px)}"},
      {"a negative number", "a{height:calc(100vh + -10px)}", "a{height:calc(100vh + -10px)}"},
      {"min", "a{width:min(100% + 2px, 50vw)}", "a{width:min(100% + 2px,50vw)}"},
      {"clamp", "a{font-size:clamp(1rem, 2vw + 1rem, 3rem)}", "a{font-size:clamp(1rem,2vw + 1rem,3rem)}"},
      {"nested brackets and var()", "a{b:calc((1px + 2px) * var(--c, 1px + 1px))}",
       "a{b:calc((1px + 2px) * var(--c,1px + 1px))}"},
      {"in capitals, with a vendor prefix", "a{b:-webkit-CALC(1px + 2px)}", "a{b:-webkit-CALC(1px + 2px)}"},
      {"after the function", "a{b:calc(1px + 2px) + c}", "a{b:calc(1px + 2px)+c}"},
      {"a bracket in a comment", "a{b:calc(1px /* ) */ + 2px)}", "a{b:calc(1px /* ) */ + 2px)}"},
      {"another function", "a{b:rgb(1 + 2)}", "a{b:rgb(1+2)}"},
      {"a selector", "h1 + p{b:calc(1px + 2px)}", "h1+p{b:calc(1px + 2px)}"},
  };
  ExpectStyleSheets(cases);
}

TEST(StyleSheetSqueezer, ShortensColoursThatEndADeclaration) {
  const SqueezerCase cases[] = {
      {"one shortened, one not", "a{color:#888888;background:#ffffff;}", "a{color:#888888;background:#fff}"},
      {"before } with other digits", "a{color:#0000ab}", "a{color:#0000ab}"},
      {"before } black", "a{color:#000000}", "a{color:#000}"},
      {"before } green", "a{color:#00ff00}", "a{color:#0f0}"},
      {"pairs match byte for byte", "a{b:#cCcCcC;c:#CCcccc}", "a{b:#cCcCcC;c:#Ccc}"},
      {"selector #", "#main a{color:#ffffff;}", "#main a{color:#fff}"},
      {"red in either case", "a{color:#f00;b:#F00}", "a{color:red;b:red}"},
      {"red after the blank goes", "a{color:#ff0000 }", "a{color:red}"},
      {"red with a blank in PHP context", "a{color:#ff0000 }", "a{color:#ff0000 }", "a.php"},
      {"three digits", "a{x:#abc;}", "a{x:#abc}"},
      {"no terminator", "#fff", "#fff"},
      {"many in a row", "a{b:#ffffff;c:#000000;d:#FF0000;e:#336699}", "a{b:#fff;c:#000;d:red;e:#369}"},
      {"byte 11 of the code stays", "a{b:x\x0b}", "a{b:x\x0b}"},
  };
  ExpectStyleSheets(cases);
}

TEST(StyleSheetSqueezer, BlankRunsBeforeABraceReachBy1225) {
  const std::string blanks1226(1226, ' ');
  const SqueezerCase cases[] = {
      {"1226", "a{b:c" + blanks1226 + "}", "a{b:c}"},
      {"1227", "a{b:c " + blanks1226 + "}", "a{b:c }"},
      {"1227, only waste tabs", "a{b:c " + blanks1226 + "}", "a{b:c }", "", kWasteTabs},
  };
  ExpectStyleSheets(cases);
}

TEST(StyleSheetSqueezer, TabsByTheSettings) {
  const SqueezerCase cases[] = {
      {"waste tabs", "\t\t\ta{b:c}", "\ta{b:c}", "", kWasteTabs},
      {"all tabs without removing space", "\t\t\ta{b:c}", "a{b:c}", "", kKeepSpace},
      {"tab between selectors", "div\tp{b:c}", "div p{b:c}"},
  };
  ExpectStyleSheets(cases);
}

}  // namespace
