// The server-code squeezer, byte for byte, with its joins for Lasso code.
#include <gtest/gtest.h>

#include <string>

#include "SqueezerCases.h"
#include "optimizers/Squeezers.h"

namespace {

using namespace OptimizerTesting;
using OptimizeModule::OptimizePHP;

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

}  // namespace
