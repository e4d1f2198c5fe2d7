// "//" comments. Each loop goes through the openings from left to right
// exactly as a search from the start of the code that passes over the
// openings already decided would: an opening that stays is only stepped
// over, so the next search begins just after its first slash, and the
// slashes of a run of three or more are examined pair by pair.

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "optimizers/TextOperations.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

void NormaliseSlashes(std::string& code) {
  std::string normalised;
  normalised.reserve(code.size() + code.size() / 16);
  std::size_t copied = 0;
  std::size_t from = 0;
  for (std::size_t at; (at = code.find("//", from)) != std::string::npos;) {
    const bool dashFollows = at + 2 < code.size() && code[at + 2] == '-';
    if (FollowsBlankTabOrCr(code, at) && !dashFollows) {
      normalised.append(code, copied, at + 2 - copied).push_back(' ');
      copied = at + 2;
      from = at + 2;
    } else {
      from = at + 1;
    }
    Platform::Thread::Yield();
  }
  normalised.append(code, copied);
  code = std::move(normalised);
}

void RemoveSlashComments(std::string& code) {
  std::size_t from = 0;
  for (std::size_t at; (at = code.find("// ", from)) != std::string::npos;) {
    const std::size_t lineEnd = code.find(CR, at);
    // No later opening has a line end after it either.
    if (lineEnd == std::string::npos) break;
    const std::string_view comment = std::string_view(code).substr(at, lineEnd - at);
    const bool notice = TextOperations::InStr(comment, "Apple Inc") > 0;
    const bool removable =
        notice || (FollowsBlankTabOrCr(code, at) && !HoldsKeepText(comment, {"?>", "%>", "->", "<^7@q3"}));
    if (!removable || InsideQuotedText(code, at)) {
      from = at + 1;
    } else if (notice) {
      // The notice goes with its line end, whatever stands around it, so
      // the code before it joins the next line, which can bring two
      // slashes together again.
      code.erase(at, lineEnd + 1 - at);
      from = at >= 2 ? at - 2 : 0;
    } else {
      code.erase(at, lineEnd - at);
      from = at;
    }
    Platform::Thread::Yield();
  }
  while (TextOperations::InStrB(code, "////") > 0) code = TextOperations::ReplaceAllB(code, "////", "//");
}

}  // namespace OptimizeModule::CommentPasses
