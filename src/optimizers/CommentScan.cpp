#include "optimizers/CommentScan.h"

#include "optimizers/TextOperations.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentScan {

bool FollowsBlankTabOrCr(std::string_view code, std::size_t position) {
  if (position == 0) return false;
  const char before = code[position - 1];
  return before == ' ' || before == TAB || before == CR;
}

bool HoldsKeepText(std::string_view comment, std::initializer_list<std::string_view> exact) {
  for (std::string_view keep : exact) {
    if (comment.find(keep) != std::string_view::npos) return true;
  }
  return TextOperations::InStr(comment, "Copyright") > 0;
}

bool InsideQuotedText(std::string_view code, std::size_t position) {
  std::size_t at = 0;
  if (position > 0) {
    const std::size_t lineEnd = code.rfind(CR, position - 1);
    if (lineEnd != std::string_view::npos) at = lineEnd + 1;
  }
  char quote = 0;
  for (; at < position; ++at) {
    const char c = code[at];
    if (quote == 0) {
      if (c == '"' || c == '\'' || c == '`') quote = c;
    } else if (c == '\\') {
      ++at;
    } else if (c == quote) {
      quote = 0;
    }
  }
  return quote != 0;
}

void RemoveLineComments(std::string& code, std::string_view opening,
                        const std::function<bool(std::size_t at, std::string_view comment)>& removable) {
  std::size_t from = 0;
  for (std::size_t at; (at = code.find(opening, from)) != std::string::npos;) {
    const std::size_t lineEnd = code.find(CR, at);
    if (lineEnd == std::string::npos) break;
    if (removable(at, std::string_view(code).substr(at, lineEnd - at))) {
      code.erase(at, lineEnd - at);
      from = at;
    } else {
      from = at + 1;
    }
    Platform::Thread::Yield();
  }
}

}  // namespace OptimizeModule::CommentScan
