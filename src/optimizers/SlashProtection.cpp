#include "optimizers/SlashProtection.h"

#include "optimizers/CodeLiterals.h"
#include "optimizers/TextOperations.h"
#include "platform/text/TextFinder.h"

namespace SqueezerPasses {
namespace {

using TextOperations::ReplaceAllB;

std::string StandIn(char digit) { return {kStandInEscape, digit}; }

struct Protected {
  std::string_view slashes;
  char digit;
};

// In the order of protection: "// -->" is protected as "// " and "-->".
constexpr Protected kProtected[] = {{"://", '1'}, {"// ", '2'}, {"//-->", '3'}};

}  // namespace

std::string ProtectSlashes(std::string_view code) {
  std::string result(code);
  for (const Protected& each : kProtected) result = ReplaceAllB(result, each.slashes, StandIn(each.digit));
  return result;
}

std::string RestoreSlashes(std::string_view code) {
  std::string result(code);
  for (const Protected& each : kProtected) result = ReplaceAllB(result, StandIn(each.digit), each.slashes);
  return result;
}

namespace {

// ReplaceAllB of `find` by `replacement`, except on lines that hold a line
// comment's opening before the occurrence. Every occurrence holds a CR, so
// each one lies on a line of its own and the lines searched for a comment
// add up to the code at most once.
std::string JoinLinesOutside(std::string_view code, std::string_view find, std::string_view replacement,
                             bool (*holdsComment)(std::string_view line)) {
  const Platform::TextFinder finder(find, Platform::CaseMode::Exact);
  std::string result;
  result.reserve(code.size());
  std::size_t done = 0;
  for (std::size_t hit = finder.FindIn(code); hit != Platform::TextFinder::npos; hit = finder.FindIn(code, done)) {
    const std::size_t lastCr = code.substr(0, hit).rfind('\r');
    const std::size_t lineStart = lastCr == std::string_view::npos ? 0 : lastCr + 1;
    const bool inComment = holdsComment(code.substr(lineStart, hit - lineStart));
    result.append(code.substr(done, hit - done)).append(inComment ? find : replacement);
    done = hit + find.size();
  }
  return result.append(code.substr(done));
}

// Two slashes in a row open a comment, with or without a blank after
// them, and so may any protected slashes.
bool HoldsSlashes(std::string_view line) {
  if (line.find("//") != std::string_view::npos) return true;
  for (const Protected& each : kProtected)
    if (line.find(StandIn(each.digit)) != std::string_view::npos) return true;
  return false;
}

// Server code also has "#" comments.
bool HoldsSlashesOrHash(std::string_view line) {
  return line.find("//") != std::string_view::npos || line.find('#') != std::string_view::npos;
}

}  // namespace

std::string JoinLinesOutsideComments(std::string_view code, std::string_view find, std::string_view replacement) {
  return JoinLinesOutside(code, find, replacement, HoldsSlashes);
}

std::string JoinLinesOutsidePlainComments(std::string_view code, std::string_view find, std::string_view replacement) {
  return JoinLinesOutside(code, find, replacement, HoldsSlashesOrHash);
}

}  // namespace SqueezerPasses
