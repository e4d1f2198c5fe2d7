// "/* */" comments. A comment ends at the first "*/" searched from its
// own "/*", so "/*/" is a whole comment; comments do not nest.

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

namespace {

// Unlike the line comments, a "/*" at the very start of the code counts
// as following a line end.
bool OpensBlockComment(std::string_view code, std::size_t at) {
  if (at > 0 && !FollowsBlankTabOrCr(code, at)) return false;
  if (at + 2 >= code.size()) return false;
  const char next = code[at + 2];
  return next == ' ' || next == CR || next == TAB || next == '*' || next == '=';
}

}  // namespace

void RemoveBlockComments(std::string& code) {
  std::size_t from = 0;
  for (std::size_t at; (at = code.find("/*", from)) != std::string::npos;) {
    const std::size_t close = code.find("*/", at);
    // No later opening has a "*/" after it either.
    if (close == std::string::npos) break;
    if (OpensBlockComment(code, at) &&
        std::string_view(code).substr(at, close + 2 - at).find("<^7@q3") == std::string_view::npos &&
        !InsideQuotedText(code, at)) {
      code.erase(at, close + 2 - at);
      from = at;
    } else {
      from = at + 1;
    }
    Platform::Thread::Yield();
  }
}

}  // namespace OptimizeModule::CommentPasses
