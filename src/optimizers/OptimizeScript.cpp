// The script squeezer. Its passes are literal and the order matters: the
// protected literals and slashes keep strings, regular expressions, URLs
// and comments out of every pattern, and the line joins stay off for code
// that holds a bare "//" (a comment would swallow the next line) or that
// mentions "google_" or "counter". These tests read the code with its
// literals, as it stands, but for the one for "//": the slashes inside a
// literal open no comment.

#include "optimizers/BlockLiterals.h"
#include "optimizers/CfmlStrings.h"
#include "optimizers/CodeLiterals.h"
#include "optimizers/InPlaceReplace.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/SlashProtection.h"
#include "optimizers/SqueezerPasses.h"
#include "optimizers/SqueezerSettings.h"
#include "optimizers/Squeezers.h"
#include "optimizers/TextOperations.h"
#include "platform/text/TextFinder.h"

namespace OptimizeModule {
namespace {

using namespace SqueezerPasses;
using namespace TextOperations;

// Outside PHP context " }", " {" and "{ " lose their blank.
constexpr BlankRule kBraceBlanks[] = {BlanksBefore('}', 0), BlanksBefore('{', 0), BlanksAfter('{', 0)};

std::string BraceReturnJoins(std::string code, bool phpContext) {
  if (!phpContext) {
    JoinLinesOutsideComments(code, ";\r}", ";}");
    JoinLinesOutsideComments(code, "; \r}", ";}");
  }
  JoinLinesOutsideComments(code, "{\r", "{");
  return code;
}

std::string OperatorPass(std::string code) {
  static const Replacement kPass[] = {
      {"= ", "="}, {" =", "="}, {" +", "+"},   {"+ ", "+"}, {" ;", ";"},
      {" }", "}"}, {" ,", ","}, {": '", ":'"}, {"; ", ";"}, {" || ", "||"},
  };
  return ReplaceEachKeepingTokensApart(std::move(code), kPass);
}

// Code that begins with two CRs loses them.
std::string LeadingReturnTrim(std::string code) {
  if (code.size() >= 2 && code[0] == '\r' && code[1] == '\r') code.erase(0, 2);
  return code;
}

// `visible` is the code with its literals, read for "javascript".
std::string SemicolonReturnJoin(std::string code, bool phpContext, std::string_view visible) {
  if (!phpContext) {
    JoinLinesOutsideComments(code, ";\r", ";");
    // A "-->" that the join brought behind a ";" goes back to a line of its own.
    static const ShortPatternFinder kCommentClose(";-->");
    if (kCommentClose.FindIn(code) == ShortPatternFinder::npos) return code;
    return ReplaceAllB(code, ";-->", ";\r-->");
  }
  static const Platform::TextFinder kJavascript("javascript", Platform::CaseMode::IgnoreCase);
  if (kJavascript.FindIn(visible) != Platform::TextFinder::npos) return code;
  ReplaceAllInPlace(code, ";  ", ";\r");
  return code;
}

bool HoldsBareSlashes(std::string_view code) {
  static const ShortPatternFinder kSlashes("//");
  return kSlashes.FindIn(code) != ShortPatternFinder::npos;
}

// `literals`: the literals of `original`, hidden.
std::string Squeeze(std::string_view original, std::string_view name, ProtectedCode literals) {
  const bool holdsTabs = literals.code.find('\t') != std::string::npos;
  std::string code = TabPass(std::move(literals.code));
  // No later pass writes or removes a letter or a quote, so the code's
  // context is read once, with its literals: without TABs outside them,
  // the code as passed.
  const std::string restored = holdsTabs ? RestoreLiterals(code, literals.literals) : std::string();
  const std::string_view visible = holdsTabs ? std::string_view(restored) : original;
  const bool phpContext = IsPhpContext(visible, name);
  ProtectSlashes(code);
  code = BlankPasses(std::move(code), kScriptBlankRound, phpContext ? std::span<const BlankRule>() : kBraceBlanks);
  // No pass from here on yields, so no setting can change before the last.
  const bool allReturns = SqueezerSettings::AllReturnsMode();
  if (allReturns && !HoldsBareSlashes(code)) code = BraceReturnJoins(std::move(code), phpContext);
  if (allReturns) code = ReturnPass(std::move(code), HoldsSlashes);
  code = ClosingBracePairPass(std::move(code));
  static const Platform::TextFinder kCspName(".csp", Platform::CaseMode::IgnoreCase);
  if (!phpContext && !kCspName.FoundIn(name)) code = OperatorPass(std::move(code));
  code = DoubleReturnPass(std::move(code));
  code = LeadingReturnTrim(std::move(code));
  const auto looksCounted = [visible] {
    static const Platform::TextFinder kGoogle("google_", Platform::CaseMode::IgnoreCase),
        kCounter("counter", Platform::CaseMode::IgnoreCase);
    return kGoogle.FindIn(visible) != Platform::TextFinder::npos ||
           kCounter.FindIn(visible) != Platform::TextFinder::npos;
  };
  if (allReturns && !HoldsBareSlashes(code) && !looksCounted())
    code = SemicolonReturnJoin(std::move(code), phpContext, visible);
  return RestoreLiterals(code, literals.literals, SlashesBehind);
}

}  // namespace

// The strings of ASP and JSP code written in a script (a JSP page read as
// one script) keep their values too.
std::string OptimizeScript(std::string_view code, std::string_view name) {
  return Squeeze(code, name, ProtectLiterals(code, WithServerPageStrings(FindScriptLiterals(code), code, name)));
}

std::string OptimizeCFScriptBlocks(std::string_view store, std::string_view name) {
  return Squeeze(store, name, ProtectBlocksApart(store, [](std::string_view block) {
                   return FindElementLiterals(block, FindCfscriptStrings);
                 }));
}

std::string OptimizeScriptBlocks(std::string_view store, std::string_view name) {
  return Squeeze(store, name, ProtectBlocksApart(store, [name](std::string_view block) {
                   return WithServerPageStrings(FindElementLiterals(block, FindScriptLiterals), block, name);
                 }));
}

}  // namespace OptimizeModule
