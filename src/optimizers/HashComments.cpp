// "#" comments of PHP code, and the runs of "#" that frame section titles.

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "optimizers/TextOperations.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

namespace {

// Ten rounds, each shortening every run of three or more by a third while
// any run of four is left, bring runs of up to 141 down to two or three.
void ShortenHashRuns(std::string& code) {
  for (int round = 1; round <= 10; ++round) {
    if (TextOperations::InStrB(code, "####") > 0) code = TextOperations::ReplaceAllB(code, "###", "##");
    Platform::Thread::Yield();
  }
}

void RemoveHashLineComments(std::string& code) {
  static const KeepWords kKeeping({"{", "}", "?>", "%>", "<^7@q3"}, {"Copyright"});
  KeepTexts keep(kKeeping);
  RemoveLineComments(code, "# ", true, [&keep](CommentCursor& cursor, std::size_t& lineEnd) {
    const bool goes =
        cursor.FollowsBlankTabOrCr() && !cursor.Quoted() && !keep.HeldBetween(cursor, cursor.Cursor(), lineEnd);
    return goes ? LineCommentFate::Goes : LineCommentFate::Stays;
  });
}

// Each one pass, in this order: of several lines holding a single "#" in a
// row every second one stays, as the matches do not overlap.
void RemoveHashLineEnds(std::string& code) {
  const std::string cr(1, CR);
  const std::string tab(1, TAB);
  code = TextOperations::ReplaceAllB(code, cr + "#" + cr, cr);
  code = TextOperations::ReplaceAllB(code, tab + "#" + cr, cr);
  code = TextOperations::ReplaceAllB(code, "###" + cr, cr);
  code = TextOperations::ReplaceAllB(code, "##" + cr, cr);
}

}  // namespace

void RemoveHashComments(std::string& code) {
  ShortenHashRuns(code);
  RemoveHashLineComments(code);
  RemoveHashLineEnds(code);
}

}  // namespace OptimizeModule::CommentPasses
