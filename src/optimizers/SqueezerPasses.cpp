#include "optimizers/SqueezerPasses.h"

#include <algorithm>

#include "optimizers/SqueezerSettings.h"
#include "optimizers/TextOperations.h"
#include "optimizers/TokenJoins.h"
#include "platform/runtime/Thread.h"

namespace SqueezerPasses {

using namespace TextOperations;

std::string ReplaceEach(std::string code, std::span<const Replacement> replacements) {
  for (const Replacement& each : replacements) code = ReplaceAllB(code, each.find, each.replacement);
  return code;
}

bool IsPhpContext(std::string_view code, std::string_view name) {
  return InStr(code, "?php") > 0 || InStr(code, "\"php\">") > 0 || InStr(name, ".php") > 0;
}

std::string TabPass(std::string code) {
  if (SqueezerSettings::AllTabs()) return DeleteTabs(code);
  if (!SqueezerSettings::RemoveSpace()) return code;
  constexpr int kRounds = 10;
  // A round changes nothing once no TAB follows another.
  bool pairsLeft = InStrB(code, "\t\t") > 0;
  for (int round = 0; round < kRounds; ++round) {
    if (pairsLeft) {
      code = ReplaceAllB(code, "\t\t", "\t");
      pairsLeft = InStrB(code, "\t\t") > 0;
    }
    Platform::Thread::Yield();
  }
  return code;
}

namespace {

std::size_t LongestBlankRun(std::string_view code) {
  std::size_t longest = 0;
  for (std::size_t at = code.find(' '); at != std::string_view::npos;) {
    const std::size_t end = std::min(code.find_first_not_of(' ', at), code.size());
    longest = std::max(longest, end - at);
    at = code.find(' ', end);
  }
  return longest;
}

}  // namespace

std::string BlankRunPass(std::string code, const BlankRound& round) {
  constexpr int kLongestBlanks = 49;
  // No round makes a run of blanks longer.
  const std::size_t longest = LongestBlankRun(code);
  for (int length = kLongestBlanks; length >= 1; --length) {
    const std::string blanks(static_cast<std::size_t>(length), ' ');
    // Every replacement of a round holds its blank string: without one in
    // the code, the round changes nothing.
    if (blanks.size() <= longest && InStrB(code, blanks) > 0) code = ReplaceEach(std::move(code), round(code, blanks));
    Platform::Thread::Yield();
  }
  return code;
}

std::vector<Replacement> ScriptBlankRound(std::string_view /*code*/, std::string_view blanks) {
  const std::string b(blanks);
  return {
      {b + "}", " }"}, {b + "{", " {"}, {"{" + b, "{ "},         {"}" + b, "} "},  {";" + b, "; "},
      {"=" + b, "= "}, {b + "=", " ="}, {"\r" + b + "\r", "\r"}, {"\r" + b, "\r"},
  };
}

std::string LineStartBlankPass(std::string code) { return ReplaceAllB(code, "\r ", "\r"); }

std::string BraceChainPasses(std::string code, LineJoin join) {
  constexpr int kLongestChain = 8;
  for (int n = kLongestChain; n >= 2; --n) {
    std::string chain = "}";
    for (int i = 1; i < n; ++i) chain += "\r}";
    code = join(code, chain, std::string(static_cast<std::size_t>(n), '}'));
  }
  return code;
}

std::string ReturnPass(std::string code, LineJoin join) {
  return BraceChainPasses(ReplaceAllB(code, "\r\r", "\r"), join);
}

std::string ClosingBracePairPass(std::string code) {
  code = ReplaceAllB(code, "} }", "}}");
  return ReplaceAllB(code, "} }", "}}");
}

std::string DoubleReturnPass(std::string code) { return ReplaceAllB(code, "\r\r", "\r"); }

}  // namespace SqueezerPasses
