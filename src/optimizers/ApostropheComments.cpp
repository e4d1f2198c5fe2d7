// Apostrophe comments of ASP pages. Only one that opens its line counts, so
// an apostrophe inside a quoted text ("it's") never starts a comment.

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

void RemoveApostropheComments(std::string& code) {
  static const KeepWords kKeeping({"?>", "%>", "->", "<^7@q3"}, {"Copyright"});
  KeepTexts keep(kKeeping);
  RemoveLineComments(code, "'", false, [&keep](CommentCursor& cursor, std::size_t& lineEnd) {
    const bool opensLine = cursor.Before() == TAB || cursor.Before() == CR;
    const bool goes = opensLine && !keep.HeldBetween(cursor, cursor.Cursor(), lineEnd);
    return goes ? LineCommentFate::Goes : LineCommentFate::Stays;
  });
}

}  // namespace OptimizeModule::CommentPasses
