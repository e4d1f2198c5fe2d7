#include "optimizers/SqueezerPasses.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "optimizers/InPlaceReplace.h"
#include "optimizers/SqueezerSettings.h"
#include "optimizers/TextOperations.h"
#include "optimizers/TokenJoins.h"
#include "platform/runtime/Thread.h"

namespace SqueezerPasses {

using namespace TextOperations;

std::string ReplaceEach(std::string code, std::span<const Replacement> replacements) {
  for (const Replacement& each : replacements) ReplaceAllInPlace(code, each.find, each.replacement);
  return code;
}

bool IsPhpContext(std::string_view code, std::string_view name) {
  return InStr(code, "?php") > 0 || InStr(code, "\"php\">") > 0 || InStr(name, ".php") > 0;
}

std::string TabPass(std::string code) {
  if (SqueezerSettings::AllTabs()) {
    DeleteTabsInPlace(code, WouldJoin);
    return code;
  }
  if (!SqueezerSettings::RemoveSpace()) return code;
  // Ten rounds of "\t\t" becoming "\t" halve each run of TABs, rounding up.
  constexpr int kRounds = 10;
  std::size_t kept = 0, done = 0;  // bytes written, bytes read
  for (std::size_t at = code.find('\t'); at != std::string::npos; at = code.find('\t', done)) {
    std::memmove(code.data() + kept, code.data() + done, at - done);
    kept += at - done;
    done = std::min(code.find_first_not_of('\t', at), code.size());
    std::size_t tabs = done - at;
    for (int round = 0; round < kRounds; ++round) tabs = (tabs + 1) / 2;
    std::memset(code.data() + kept, '\t', tabs);
    kept += tabs;
  }
  std::memmove(code.data() + kept, code.data() + done, code.size() - done);
  code.resize(kept + code.size() - done);
  Platform::Thread::Yield();
  return code;
}

std::string BlankPasses(std::string code, std::span<const BlankRule> round, std::span<const BlankRule> singleBlanks) {
  constexpr std::size_t kLongestBlanks = 49;
  static constexpr BlankRule kLineStart[] = {BlanksAfter('\r', 0)};
  std::vector<BlankRule> every(round.begin(), round.end());
  every.insert(every.end(), singleBlanks.begin(), singleBlanks.end());
  every.push_back(kLineStart[0]);
  const bool removeSpace = SqueezerSettings::RemoveSpace();
  // The code is rewritten where it stands unless a rule adds blanks.
  const bool addsBlanks =
      std::any_of(round.begin(), round.end(), [](const BlankRule& rule) { return rule.blankAfterBeside; });
  std::string added;
  std::string& result = addsBlanks ? added : code;
  // A piece at a time, so that the runs being followed stay few.
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  std::size_t written = 0;
  for (std::size_t from = 0; from < code.size();) {
    const std::size_t to = BlankRuns::PieceEnd(code, from, kPiece);
    BlankRuns runs(code, every, from, to);
    if (removeSpace) runs.ApplyRounds(kLongestBlanks, 1, round, Platform::Thread::Yield);
    runs.ApplyRounds(1, 1, kLineStart);
    if (!singleBlanks.empty()) runs.ApplyRounds(1, 1, singleBlanks);
    const std::size_t size = runs.Size();
    if (addsBlanks) added.resize(written + size);
    runs.WriteTo(result.data() + written);
    written += size;
    from = to;
  }
  result.resize(written);
  return addsBlanks ? std::move(added) : std::move(code);
}

std::string BraceChainPasses(std::string code, LineJoin join) {
  constexpr int kLongestChain = 8;
  for (int n = kLongestChain; n >= 2; --n) {
    std::string chain = "}";
    for (int i = 1; i < n; ++i) chain += "\r}";
    join(code, chain, std::string(static_cast<std::size_t>(n), '}'));
  }
  return code;
}

std::string ReturnPass(std::string code, LineJoin join) {
  ReplaceAllInPlace(code, "\r\r", "\r");
  return BraceChainPasses(std::move(code), join);
}

std::string ClosingBracePairPass(std::string code) {
  ReplaceAllInPlace(code, "} }", "}}");
  ReplaceAllInPlace(code, "} }", "}}");
  return code;
}

std::string DoubleReturnPass(std::string code) {
  ReplaceAllInPlace(code, "\r\r", "\r");
  return code;
}

}  // namespace SqueezerPasses
