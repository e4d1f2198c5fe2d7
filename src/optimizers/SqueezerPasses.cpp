#include "optimizers/SqueezerPasses.h"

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
  for (int round = 0; round < kRounds; ++round) {
    code = ReplaceAllB(code, "\t\t", "\t");
    Platform::Thread::Yield();
  }
  return code;
}

std::string BlankRunPass(std::string code, const BlankRound& round) {
  constexpr int kLongestBlanks = 49;
  for (int length = kLongestBlanks; length >= 1; --length) {
    const std::string blanks(static_cast<std::size_t>(length), ' ');
    // Every replacement of a round holds its blank string: without one in
    // the code, the round changes nothing.
    if (InStrB(code, blanks) > 0) code = ReplaceEach(std::move(code), round(code, blanks));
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
