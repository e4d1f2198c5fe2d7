// Apostrophe comments of ASP pages. Only one that opens its line counts, so
// an apostrophe inside a quoted text ("it's") never starts a comment.

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

void RemoveApostropheComments(std::string& code) {
  RemoveLineComments(code, "'", [&code](std::size_t at, std::string_view comment) {
    const bool opensLine = at > 0 && (code[at - 1] == TAB || code[at - 1] == CR);
    return opensLine && !HoldsKeepText(comment, {"?>", "%>", "->", "<^7@q3"});
  });
}

}  // namespace OptimizeModule::CommentPasses
