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
bool OpensBlockComment(const CommentCursor& cursor) {
  if (cursor.Before() != 0 && !cursor.FollowsBlankTabOrCr()) return false;
  const std::string_view code = cursor.Buffer();
  const std::size_t at = cursor.Cursor();
  if (at + 2 >= code.size()) return false;
  const char next = code[at + 2];
  return next == ' ' || next == CR || next == TAB || next == '*' || next == '=';
}

}  // namespace

void RemoveBlockComments(std::string& code) {
  static const Platform::TextFinder opening("/*", Platform::CaseMode::Exact);
  if (opening.FindIn(code) == npos) return;  // most code holds no comment of this kind
  CommentCursor::Search closing("*/", Platform::CaseMode::Exact);
  CommentCursor::Search placeholder("<^7@q3", Platform::CaseMode::Exact);
  CommentCursor cursor(code, true);
  for (std::size_t at; (at = opening.FindIn(cursor.Buffer(), cursor.Cursor())) != npos;) {
    const std::size_t close = closing.FindFrom(cursor, at);
    // No later opening has a "*/" after it either.
    if (close == npos) break;
    cursor.KeepUpTo(at);
    const std::size_t end = close + 2;
    const std::size_t held = placeholder.FindFrom(cursor, at);
    const bool holdsPlaceholder = held != npos && held + 6 <= end;
    if (OpensBlockComment(cursor) && !holdsPlaceholder && !cursor.Quoted())
      cursor.DropUpTo(end);
    else
      cursor.KeepOne();
    Platform::Thread::Yield();
  }
  cursor.Finish();
}

}  // namespace OptimizeModule::CommentPasses
