// The style-sheet squeezer. Outside code that looks like PHP it removes
// the blanks around braces, colons and semicolons entirely; in PHP
// context the blanks beside braces are kept, since the braces may be PHP's.
// Strings wait behind stand-ins (CodeLiterals.h), and the PHP-context test
// reads the code with them.

#include "optimizers/BlockLiterals.h"
#include "optimizers/CodeLiterals.h"
#include "optimizers/ColourPasses.h"
#include "optimizers/InPlaceReplace.h"
#include "optimizers/MathFunctions.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/SqueezerPasses.h"
#include "optimizers/SqueezerSettings.h"
#include "optimizers/Squeezers.h"
#include "optimizers/TextOperations.h"
#include "optimizers/TokenJoins.h"

namespace OptimizeModule {
namespace {

using namespace SqueezerPasses;
using namespace TextOperations;

// " }", " {", "} " and "{ " lose their blank.
constexpr BlankRule kBraceBlanks[] = {BlanksBefore('}', 0), BlanksBefore('{', 0), BlanksAfter('}', 0),
                                      BlanksAfter('{', 0)};

std::string BraceReturnJoinsAndReturnPass(std::string code) {
  static const Replacement kJoins[] = {
      {";\r}", ";}"}, {"; \r}", ";}"}, {"\r{\r", "{\r"}, {"\r\r", "\r"}, {"{\r", "{"},
  };
  return BraceChainPasses(ReplaceEach(std::move(code), kJoins), HoldsNoComment);
}

// " :" loses its blank only inside a declaration block, where the next of
// "{", ";" and "}" after it is not "{". Before a "{" the colon belongs to
// a selector (".a :hover", ".a ::-webkit-scrollbar") and the blank is a
// descendant combinator.
void DeclarationColonPass(std::string& code) {
  std::size_t structural = 0;
  ReplaceEachInPlace(code, " :", ":", [&code, &structural](std::size_t hit, std::size_t, std::size_t) {
    if (structural != std::string::npos && structural < hit + 2) structural = code.find_first_of("{;}", hit + 2);
    return structural != std::string::npos && code[structural] == '{';
  });
}

// " +" and "+ " lose their blank, but inside a math function.
void PlusPass(std::string& code) {
  if (code.find('+') == std::string::npos) return;
  for (const std::string_view find : {" +", "+ "}) {
    MathFunctionReading math;
    ReplaceAllKeepingTokensApart(code, find, "+", [&math](std::string_view text, std::size_t hit, std::size_t done) {
      return math.Inside(text, done, hit);
    });
  }
}

std::string OperatorPass(std::string code) {
  static const Replacement kBeforePlus[] = {{"= ", "="}, {" =", "="}};
  static const Replacement kAfterPlus[] = {
      {" ]", "]"}, {"[ ", "["}, {" ,", ","}, {" ;", ";"}, {"; ", ";"}, {": ", ":"}, {", ", ","},
  };
  code = ReplaceEachKeepingTokensApart(std::move(code), kBeforePlus);
  PlusPass(code);
  code = ReplaceEachKeepingTokensApart(std::move(code), kAfterPlus);
  DeclarationColonPass(code);
  return code;
}

// Joins the rules into one line; outside PHP context the last declaration
// of each rule also loses its semicolon.
std::string SemicolonReturnJoin(std::string code, bool phpContext) {
  ReplaceAllInPlace(code, ";\r", ";");
  if (phpContext) return code;
  static const Replacement kRuleJoins[] = {{"\r{", "{"}, {"}\r", "}"}, {";}", "}"}};
  return ReplaceEach(std::move(code), kRuleJoins);
}

// `strings`: the strings of `original`, hidden.
std::string Squeeze(std::string_view original, std::string_view name, ProtectedCode strings) {
  const bool holdsTabs = strings.code.find('\t') != std::string::npos;
  std::string code = TabPass(std::move(strings.code));
  // No pass writes or removes a letter or a quote, so the code's context
  // is read once, with its strings: without TABs outside them, the code as
  // passed.
  const bool phpContext = IsPhpContext(holdsTabs ? RestoreLiterals(code, strings.literals) : original, name);
  code = BlankPasses(std::move(code), phpContext ? kPhpStyleSheetBlankRound : kStyleSheetBlankRound,
                     InStr(name, ".php") == 0 ? kBraceBlanks : std::span<const BlankRule>());
  if (SqueezerSettings::AllReturnsMode()) code = BraceReturnJoinsAndReturnPass(std::move(code));
  code = OperatorPass(std::move(code));
  code = DoubleReturnPass(std::move(code));
  ColourPasses(code);
  if (SqueezerSettings::AllReturnsMode()) code = SemicolonReturnJoin(std::move(code), phpContext);
  return RestoreLiterals(code, strings.literals);
}

}  // namespace

std::string OptimizeCSS(std::string_view code, std::string_view name) {
  return Squeeze(code, name, ProtectStyleSheetStrings(code));
}

ProtectedCode ProtectStyleStoreStrings(std::string_view store, std::string_view name) {
  // An ASP or JSP block written in a style element keeps its strings too.
  return ProtectBlocksApart(store, [name](std::string_view block) {
    return WithServerPageStrings(FindElementLiterals(block, FindStyleSheetStrings), block, name);
  });
}

std::string OptimizeCSSBlocks(std::string_view store, std::string_view name) {
  return Squeeze(store, name, ProtectStyleStoreStrings(store, name));
}

}  // namespace OptimizeModule
