/*
 * Strings and comments are found in one scan for the next quote or apostrophe; an apostrophe takes
 * its line's rest as a comment, recorded only when `comments` is given.
 */
#include "optimizers/VBScriptLiterals.h"

#include "optimizers/ByteSearch.h"

namespace SqueezerPasses {
std::vector<LiteralDelimiters> FindVBScriptStrings(std::string_view code, std::vector<CommentSpan>* comments) {
  std::vector<LiteralDelimiters> found;
  for (std::size_t at = 0; (at = NextOf(code, at, '"', '\'')) < code.size();) {
    const std::size_t lineEnd = LineEndFrom(code, at);
    if (code[at] == '\'') {
      if (comments != nullptr) comments->push_back(CommentAt(code, at, lineEnd, 1));
      at = lineEnd;
      continue;
    }
    std::size_t closing = at + 1;
    // A doubled quote is stepped over whole, so "a""b" closes at its last quote.
    for (; closing < lineEnd; ++closing) {
      if (code[closing] != '"') continue;
      if (closing + 1 < lineEnd && code[closing + 1] == '"')
        ++closing;
      else
        break;
    }
    found.push_back({at, closing});
    at = closing + 1;
  }
  return found;
}

}  // namespace SqueezerPasses
