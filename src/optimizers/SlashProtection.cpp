#include "optimizers/SlashProtection.h"

#include "optimizers/TextOperations.h"
#include "platform/text/TextFinder.h"

namespace SqueezerPasses {
namespace {

using TextOperations::ReplaceAllB;

constexpr char kEscape = '\x01';

std::string StandIn(char digit) { return {kEscape, digit}; }

struct Protected {
  std::string_view slashes;
  char digit;
};

// In the order of protection: "// -->" is protected as "// " and "-->".
constexpr Protected kProtected[] = {{"://", '1'}, {"// ", '2'}, {"//-->", '3'}};
constexpr char kCommentDigit = '2';
constexpr char kEscapeItself = '0';

}  // namespace

std::string ProtectSlashes(std::string_view code) {
  std::string result = ReplaceAllB(code, std::string(1, kEscape), StandIn(kEscapeItself));
  for (const Protected& each : kProtected) result = ReplaceAllB(result, each.slashes, StandIn(each.digit));
  return result;
}

std::string RestoreSlashes(std::string_view code) {
  std::string result(code);
  for (const Protected& each : kProtected) result = ReplaceAllB(result, StandIn(each.digit), each.slashes);
  return ReplaceAllB(result, StandIn(kEscapeItself), std::string(1, kEscape));
}

namespace {

// ReplaceAllB of `find` by `replacement`, except on lines that hold
// `comment` before the occurrence. Every occurrence holds a CR, so each one
// lies on a line of its own and the lines searched for a comment add up to
// the code at most once.
std::string JoinLinesOutside(std::string_view code, std::string_view find, std::string_view replacement,
                             std::string_view comment) {
  const Platform::TextFinder finder(find, Platform::CaseMode::Exact);
  std::string result;
  result.reserve(code.size());
  std::size_t done = 0;
  for (std::size_t hit = finder.FindIn(code); hit != Platform::TextFinder::npos; hit = finder.FindIn(code, done)) {
    const std::size_t lastCr = code.substr(0, hit).rfind('\r');
    const std::size_t lineStart = lastCr == std::string_view::npos ? 0 : lastCr + 1;
    const bool inComment = code.substr(lineStart, hit - lineStart).find(comment) != std::string_view::npos;
    result.append(code.substr(done, hit - done)).append(inComment ? find : replacement);
    done = hit + find.size();
  }
  return result.append(code.substr(done));
}

}  // namespace

std::string JoinLinesOutsideComments(std::string_view code, std::string_view find, std::string_view replacement) {
  return JoinLinesOutside(code, find, replacement, StandIn(kCommentDigit));
}

std::string JoinLinesOutsidePlainComments(std::string_view code, std::string_view find, std::string_view replacement) {
  return JoinLinesOutside(code, find, replacement, "// ");
}

}  // namespace SqueezerPasses
