// Apostrophe comments of ASP pages. Only one that opens its line counts, so
// an apostrophe inside a quoted text ("it's") never starts a comment.

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

void RemoveApostropheComments(std::string& code) {
  std::size_t from = 0;
  for (std::size_t at; (at = code.find('\'', from)) != std::string::npos;) {
    const std::size_t lineEnd = code.find(CR, at);
    if (lineEnd == std::string::npos) break;
    const std::string_view comment = std::string_view(code).substr(at, lineEnd - at);
    const bool opensLine = at > 0 && (code[at - 1] == TAB || code[at - 1] == CR);
    if (opensLine && !HoldsKeepText(comment, {"?>", "%>", "->", "<^7@q3"})) {
      code.erase(at, lineEnd - at);
      from = at;
    } else {
      from = at + 1;
    }
    Platform::Thread::Yield();
  }
}

}  // namespace OptimizeModule::CommentPasses
