// Apostrophe comments of ASP pages. Only one that opens its line counts, so
// an apostrophe inside a quoted text ("it's") never starts a comment.

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

void RemoveApostropheComments(std::string& code) {
  static const Platform::TextFinder opening("'", Platform::CaseMode::Exact);
  KeepTexts keep({"?>", "%>", "->", "<^7@q3"}, {"Copyright"});
  CommentCursor cursor(code, false);
  for (std::size_t at; (at = opening.FindIn(cursor.Buffer(), cursor.Cursor())) != npos;) {
    const std::size_t lineEnd = cursor.LineEnd(at);
    // No later opening has a line end after it either.
    if (lineEnd == npos) break;
    cursor.KeepUpTo(at);
    const bool opensLine = cursor.Before() == TAB || cursor.Before() == CR;
    if (opensLine && !keep.HeldBetween(cursor, at, lineEnd))
      cursor.DropUpTo(lineEnd);
    else
      cursor.KeepOne();
    Platform::Thread::Yield();
  }
  cursor.Finish();
}

}  // namespace OptimizeModule::CommentPasses
