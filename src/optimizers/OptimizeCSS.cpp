// The style-sheet squeezer. Outside code that looks like PHP it removes
// the blanks around braces, colons and semicolons entirely; in PHP
// context the blanks beside braces are kept, since the braces may be PHP's.

#include "optimizers/ColourPasses.h"
#include "optimizers/SqueezerPasses.h"
#include "optimizers/SqueezerSettings.h"
#include "optimizers/Squeezers.h"
#include "optimizers/TextOperations.h"
#include "optimizers/TokenJoins.h"

namespace OptimizeModule {
namespace {

using namespace SqueezerPasses;
using namespace TextOperations;

// The PHP context is tested on the code as it stands at each round.
BlankRound StyleSheetBlankRound(std::string_view name) {
  return [name](std::string_view code, std::string_view blanks) -> std::vector<Replacement> {
    const std::string b(blanks);
    if (IsPhpContext(code, name))
      return {{b + "}", " }"}, {b + "{", " { "}, {"{" + b, "{ "},         {"}" + b, "} "},
              {":" + b, ":"},  {";" + b, ";"},   {"\r" + b + "\r", "\r"}, {"\r" + b, "\r"}};
    return {{b + "}", "}"}, {b + "{", "{"}, {"{" + b, "{"},          {"}" + b, "}"},
            {":" + b, ":"}, {";" + b, ";"}, {"\r" + b + "\r", "\r"}, {"\r" + b, "\r"}};
  };
}

std::string BraceBlankPass(std::string code) {
  static const Replacement kPass[] = {{" }", "}"}, {" {", "{"}, {"} ", "}"}, {"{ ", "{"}};
  return ReplaceEach(std::move(code), kPass);
}

std::string BraceReturnJoinsAndReturnPass(std::string code) {
  static const Replacement kJoins[] = {
      {";\r}", ";}"}, {"; \r}", ";}"}, {"\r{\r", "{\r"}, {"\r\r", "\r"}, {"{\r", "{"},
  };
  return BraceChainPasses(ReplaceEach(std::move(code), kJoins), ReplaceAllB);
}

std::string OperatorPass(std::string code) {
  static const Replacement kPass[] = {
      {"= ", "="}, {" =", "="}, {" +", "+"}, {"+ ", "+"}, {" ]", "]"}, {"[ ", "["},
      {" ,", ","}, {" ;", ";"}, {"; ", ";"}, {": ", ":"}, {", ", ","}, {" :", ":"},
  };
  for (const Replacement& each : kPass) code = ReplaceAllKeepingTokensApart(code, each.find, each.replacement);
  return code;
}

// Joins the rules into one line; outside PHP context the last declaration
// of each rule also loses its semicolon.
std::string SemicolonReturnJoin(std::string code, std::string_view name) {
  code = ReplaceAllB(code, ";\r", ";");
  if (IsPhpContext(code, name)) return code;
  static const Replacement kRuleJoins[] = {{"\r{", "{"}, {"}\r", "}"}, {";}", "}"}};
  return ReplaceEach(std::move(code), kRuleJoins);
}

}  // namespace

std::string OptimizeCSS(std::string_view original, std::string_view name) {
  std::string code = TabPass(std::string(original));
  if (SqueezerSettings::RemoveSpace()) code = BlankRunPass(std::move(code), StyleSheetBlankRound(name));
  code = LineStartBlankPass(std::move(code));
  if (InStr(name, ".php") == 0) code = BraceBlankPass(std::move(code));
  if (SqueezerSettings::AllReturnsMode()) code = BraceReturnJoinsAndReturnPass(std::move(code));
  code = OperatorPass(std::move(code));
  code = DoubleReturnPass(std::move(code));
  code = ColourPass(code, ';');
  code = ColourPass(code, '}');
  if (SqueezerSettings::AllReturnsMode()) code = SemicolonReturnJoin(std::move(code), name);
  return code;
}

}  // namespace OptimizeModule
