#include "optimizers/SqueezerPasses.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "optimizers/ByteSearch.h"
#include "optimizers/InPlaceReplace.h"
#include "optimizers/SqueezerSettings.h"
#include "optimizers/TextOperations.h"
#include "optimizers/TokenJoins.h"
#include "platform/runtime/Thread.h"
#include "platform/text/TextFinder.h"

namespace SqueezerPasses {

using namespace TextOperations;

std::string ReplaceEach(std::string code, std::span<const Replacement> replacements) {
  for (const Replacement& each : replacements) ReplaceAllInPlace(code, each.find, each.replacement);
  return code;
}

std::string ReplaceEachKeepingTokensApart(std::string code, std::span<const Replacement> replacements) {
  for (const Replacement& each : replacements) {
    const bool lacksAByte = std::any_of(each.find.begin(), each.find.end(),
                                        [&code](char c) { return c != ' ' && code.find(c) == std::string::npos; });
    if (!lacksAByte) ReplaceAllKeepingTokensApart(code, each.find, each.replacement);
  }
  return code;
}

// "?php" and "\"php\">" found in one search for the "php" they share.
bool IsPhpContext(std::string_view code, std::string_view name) {
  static const Platform::TextFinder kPhp("php", Platform::CaseMode::IgnoreCase);
  for (std::size_t at = kPhp.FindIn(code, 1); at != Platform::TextFinder::npos; at = kPhp.FindIn(code, at + 1)) {
    if (code[at - 1] == '?') return true;
    if (code[at - 1] == '"' && code.substr(at + 3, 2) == "\">") return true;
  }
  static const Platform::TextFinder phpExtension(".php", Platform::CaseMode::IgnoreCase);
  return InStr(name, phpExtension) > 0;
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

// Lines that hold only "}" are joined by seven replace-alls, of chains of
// eight braces down to two. Every chain lies within one run of braces
// with single CRs between them, and a run's joins depend on nothing
// outside it but whether the line before its first brace holds a comment
// opening: then no chain starting at that brace is joined, and every
// later brace still has a CR before it, which no comment reaches. So each run is
// followed through the seven replace-alls on its own, in one scan.
std::string BraceChainPasses(std::string code, CommentLine holdsComment) {
  constexpr std::size_t kLongestChain = 8;
  static const ShortPatternFinder finder("}\r}");
  std::size_t hit = finder.FindIn(code);
  if (hit == ShortPatternFinder::npos) return code;
  std::vector<char> keepsReturn;  // per gap between two braces of the run
  std::size_t written = 0, done = 0;
  for (; hit != ShortPatternFinder::npos; hit = finder.FindIn(code, done)) {
    std::size_t last = hit + 2;  // the run's last brace
    while (last + 2 < code.size() && code[last + 1] == '\r' && code[last + 2] == '}') last += 2;
    const std::size_t gaps = (last - hit) / 2;
    const std::string_view read = std::string_view(code).substr(done, hit - done);
    const std::size_t lastCr = LastOf(read, '\r');
    // Before a run that follows another without a CR between them, the
    // line starts after the other's last CR and holds only braces there.
    const bool firstBlocked = holdsComment(lastCr == std::string_view::npos ? read : read.substr(lastCr + 1));
    keepsReturn.assign(gaps, 1);
    for (std::size_t n = kLongestChain; n >= 2; --n) {
      for (std::size_t start = 0; start + n - 1 <= gaps;) {
        const auto first = keepsReturn.begin() + static_cast<std::ptrdiff_t>(start);
        if (std::all_of(first, first + static_cast<std::ptrdiff_t>(n - 1), [](char cr) { return cr != 0; })) {
          // A chain kept for a comment is passed over all the same.
          if (start > 0 || !firstBlocked) std::fill(first, first + static_cast<std::ptrdiff_t>(n - 1), 0);
          start += n;
        } else {
          ++start;
        }
      }
    }
    std::memmove(code.data() + written, code.data() + done, hit - done);
    written += hit - done;
    code[written++] = '}';
    for (const char cr : keepsReturn) {
      if (cr != 0) code[written++] = '\r';
      code[written++] = '}';
    }
    done = last + 1;
  }
  std::memmove(code.data() + written, code.data() + done, code.size() - done);
  code.resize(written + code.size() - done);
  return code;
}

std::string ReturnPass(std::string code, CommentLine holdsComment) {
  return BraceChainPasses(DoubleReturnPass(std::move(code)), holdsComment);
}

std::string ClosingBracePairPass(std::string code) {
  static const ShortPatternFinder kBracePair("} }");
  ReplaceAllInPlace(code, kBracePair, "}}");
  ReplaceAllInPlace(code, kBracePair, "}}");
  return code;
}

std::string DoubleReturnPass(std::string code) {
  static const ShortPatternFinder kReturnPair("\r\r");
  ReplaceAllInPlace(code, kReturnPair, "\r");
  return code;
}

}  // namespace SqueezerPasses
