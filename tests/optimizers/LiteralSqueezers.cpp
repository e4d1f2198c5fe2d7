#include "LiteralSqueezers.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "optimizers/SqueezerPasses.h"
#include "optimizers/TextOperations.h"
#include "optimizers/TokenJoins.h"
#include "settings/PrefsSettings.h"

namespace LiteralSqueezers {
namespace {

using namespace TextOperations;

using Pairs = std::vector<std::pair<std::string, std::string>>;

const std::string CR = "\r";

std::string ReplaceEach(std::string code, const Pairs& pairs) {
  for (const auto& [find, replacement] : pairs) code = ReplaceAllB(code, find, replacement);
  return code;
}

std::string OperatorPass(std::string code, const Pairs& pairs) {
  for (const auto& [find, replacement] : pairs)
    code = SqueezerPasses::ReplaceAllKeepingTokensApart(code, find, replacement);
  return code;
}

bool AllReturnsMode() { return PrefsSettings::IsOn("RemoveReturns") && PrefsSettings::IsOn("AllReturns"); }

bool PhpContext(std::string_view code, std::string_view name) {
  return InStr(code, "?php") > 0 || InStr(code, "\"php\">") > 0 || InStr(name, ".php") > 0;
}

// The blank string starts at 50 blanks and loses one before each round.
std::string BlankRuns(std::string code, const std::function<Pairs(const std::string&, const std::string&)>& round) {
  if (!PrefsSettings::IsOn("RemoveSpace")) return code;
  std::string blanks(50, ' ');
  do {
    blanks = Left(blanks, Len(blanks) - 1);
    code = ReplaceEach(code, round(code, blanks));
  } while (Len(blanks) > 1);
  return code;
}

Pairs ScriptRound(const std::string& /*code*/, const std::string& b) {
  return {{b + "}", " }"}, {b + "{", " {"}, {"{" + b, "{ "},   {"}" + b, "} "}, {";" + b, "; "},
          {"=" + b, "= "}, {b + "=", " ="}, {CR + b + CR, CR}, {CR + b, CR}};
}

std::string BraceChains(std::string code) {
  for (int n = 8; n >= 2; --n) {
    std::string chain = "}";
    for (int i = 1; i < n; ++i) chain += CR + "}";
    code = ReplaceAllB(code, chain, std::string(static_cast<std::size_t>(n), '}'));
  }
  return code;
}

std::string ReturnAndBraceChains(std::string code) { return BraceChains(ReplaceAllB(code, CR + CR, CR)); }

std::string ClosingBracePairs(std::string code) {
  code = ReplaceAllB(code, "} }", "}}");
  return ReplaceAllB(code, "} }", "}}");
}

std::string ColourPass(std::string code, const std::string& terminator) {
  const std::string mark = "\x0b";
  while (InStrB(code, "#") > 0) {
    const std::int64_t p = InStrB(code, "#");
    const std::int64_t q = InStrB(p, code, terminator);
    if (q > 0 && q - p + 1 == 8) {
      const std::string candidate = Mid(code, p, 8);
      const std::string shortened = ReplaceEach(
          candidate,
          {{"00", "0"}, {"33", "3"}, {"66", "6"}, {"99", "9"}, {"cc", "c"}, {"ff", "f"}, {"CC", "C"}, {"FF", "F"}});
      if (Len(shortened) == 5) code = ReplaceB(code, candidate, shortened);
    }
    code = ReplaceB(code, "#", mark);
  }
  code = ReplaceAllB(code, mark, "#");
  return ReplaceAll(code, "#f00" + terminator, "red" + terminator);
}

}  // namespace

std::string OptimizeScript(std::string code, std::string_view name) {
  code = SqueezerPasses::TabPass(code);
  code = ReplaceEach(code, {{"://", "@#1$%^&"}, {"// ", "&^%$2#@"}, {"//-->", "&*3@#$^"}});
  code = BlankRuns(code, ScriptRound);
  code = ReplaceAllB(code, CR + " ", CR);
  if (!PhpContext(code, name)) code = ReplaceEach(code, {{" }", "}"}, {" {", "{"}, {"{ ", "{"}});
  if (AllReturnsMode() && InStr(code, "//") == 0) {
    if (!PhpContext(code, name)) code = ReplaceEach(code, {{";\r}", ";}"}, {"; \r}", ";}"}});
    code = ReplaceAllB(code, "{\r", "{");
  }
  if (AllReturnsMode()) code = ReturnAndBraceChains(code);
  code = ClosingBracePairs(code);
  if (!PhpContext(code, name) && InStr(name, ".csp") == 0)
    code = OperatorPass(code, {{"= ", "="},
                               {" =", "="},
                               {" +", "+"},
                               {"+ ", "+"},
                               {" ;", ";"},
                               {" }", "}"},
                               {" ,", ","},
                               {": '", ":'"},
                               {"; ", ";"},
                               {" || ", "||"}});
  code = ReplaceAll(code, CR + CR, CR);
  if (InStrB(code, CR + CR) == 1) code = ReplaceB(ReplaceB(code, CR, ""), CR, "");
  if (InStr(code, "google_") == 0 && InStr(code, "counter") == 0 && AllReturnsMode() && InStr(code, "//") == 0) {
    if (!PhpContext(code, name))
      code = ReplaceEach(code, {{";\r", ";"}, {";-->", ";\r-->"}});
    else if (InStr(code, "javascript") == 0)
      code = ReplaceAllB(code, ";  ", ";\r");
  }
  return ReplaceEach(code, {{"@#1$%^&", "://"}, {"&^%$2#@", "// "}, {"&*3@#$^", "//-->"}});
}

std::string OptimizeCSS(std::string code, std::string_view name) {
  code = SqueezerPasses::TabPass(code);
  code = BlankRuns(code, [name](const std::string& current, const std::string& b) -> Pairs {
    const Pairs braces = PhpContext(current, name)
                             ? Pairs{{b + "}", " }"}, {b + "{", " { "}, {"{" + b, "{ "}, {"}" + b, "} "}}
                             : Pairs{{b + "}", "}"}, {b + "{", "{"}, {"{" + b, "{"}, {"}" + b, "}"}};
    Pairs round = braces;
    round.insert(round.end(), {{":" + b, ":"}, {";" + b, ";"}, {CR + b + CR, CR}, {CR + b, CR}});
    return round;
  });
  code = ReplaceAllB(code, CR + " ", CR);
  if (InStr(name, ".php") == 0) code = ReplaceEach(code, {{" }", "}"}, {" {", "{"}, {"} ", "}"}, {"{ ", "{"}});
  if (AllReturnsMode())
    code = BraceChains(
        ReplaceEach(code, {{";\r}", ";}"}, {"; \r}", ";}"}, {"\r{\r", "{\r"}, {"\r\r", "\r"}, {"{\r", "{"}}));
  code = OperatorPass(code, {{"= ", "="},
                             {" =", "="},
                             {" +", "+"},
                             {"+ ", "+"},
                             {" ]", "]"},
                             {"[ ", "["},
                             {" ,", ","},
                             {" ;", ";"},
                             {"; ", ";"},
                             {": ", ":"},
                             {", ", ","},
                             {" :", ":"}});
  code = ReplaceAllB(code, CR + CR, CR);
  code = ColourPass(ColourPass(code, ";"), "}");
  if (AllReturnsMode()) {
    code = ReplaceAllB(code, ";\r", ";");
    if (!PhpContext(code, name)) code = ReplaceEach(code, {{"\r{", "{"}, {"}\r", "}"}, {";}", "}"}});
  }
  return code;
}

std::string OptimizePHP(std::string code, std::string_view name) {
  code = SqueezerPasses::TabPass(code);
  code = BlankRuns(code, ScriptRound);
  code = ReplaceAllB(code, CR + " ", CR);
  if (AllReturnsMode()) code = ReturnAndBraceChains(code);
  code = ClosingBracePairs(code);
  code = ReplaceAllB(code, CR + CR, CR);
  const bool lasso = InStr(name, ".las") > 0;
  if ((lasso || InStr(code, "?LassoScript") > 0) && AllReturnsMode())
    code = ReplaceEach(code, {{"; \r", ";"}, {";-->", ";\r-->"}});
  if (lasso && AllReturnsMode()) code = ReplaceAllB(code, "]\r[", "][");
  return code;
}

}  // namespace LiteralSqueezers
