#include "optimizers/LassoStrings.h"

#include <algorithm>

#include "optimizers/BlockKinds.h"
#include "optimizers/ByteSearch.h"
#include "platform/text/Strings.h"

namespace SqueezerPasses {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kBlockClosing = "?>";

// What closes the code being read: nothing (code read from its first byte
// to its end), a block's "?>", or the "]" that matches a bracket's "[".
enum class CodeEnd { None, Block, Bracket };

// Where the "//" comment at `at` ends: at its line end, or before the
// delimiter that closes its code.
std::size_t LineCommentEnd(std::string_view text, std::size_t at, CodeEnd end) {
  const std::size_t lineEnd = LineEndFrom(text, at + 2);
  if (end == CodeEnd::Bracket) return std::min(lineEnd, NextOf(text.substr(0, lineEnd), at + 2, ']'));
  if (end == CodeEnd::Block) return std::min({lineEnd, text.find(kBlockClosing, at + 2), text.size()});
  return lineEnd;
}

std::size_t BlockCommentEnd(std::string_view text, std::size_t at) {
  const std::size_t close = text.find("*/", at + 2);
  return close == npos ? text.size() : close + 2;
}

// Reads Lasso code from `at` on, adding its strings and comments, up to
// the delimiter that closes it; answers that delimiter's offset, or the
// text's size.
std::size_t ReadCode(std::string_view text, std::size_t at, CodeEnd end, std::vector<LiteralDelimiters>& strings,
                     std::vector<CommentSpan>* comments) {
  std::size_t depth = 0;
  for (at = NextOf(text, at, '\'', '"', '/', '?', '[', ']'); at < text.size();
       at = NextOf(text, at, '\'', '"', '/', '?', '[', ']')) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    switch (text[at]) {
      case '\'':
      case '"': {
        const std::size_t closing = QuotedEnd(text, at);
        strings.push_back({at, closing});
        at = closing + 1;
        break;
      }
      case '/':
        if (next == '/' || next == '*') {
          const std::size_t commentEnd = next == '/' ? LineCommentEnd(text, at, end) : BlockCommentEnd(text, at);
          if (comments != nullptr) comments->push_back(CommentAt(text, at, commentEnd, 2));
          at = commentEnd;
        } else {
          ++at;
        }
        break;
      case '?':
        if (end == CodeEnd::Block && next == '>') return at;
        ++at;
        break;
      case '[':
        ++depth;
        ++at;
        break;
      default:  // ']'
        if (end == CodeEnd::Bracket && depth == 0) return at;
        if (depth > 0) --depth;
        ++at;
    }
  }
  return text.size();
}

constexpr std::string_view kLasso = "lasso";

bool StartsWithLasso(std::string_view text) { return Platform::SameText(text.substr(0, kLasso.size()), kLasso); }

// The length of the opening of a Lasso block at `at` ("<?lasso", which
// "<?LassoScript" begins with, or "<?="), or 0.
std::size_t BlockOpeningLength(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("<?=")) return 3;
  return rest.starts_with("<?") && StartsWithLasso(rest.substr(2)) ? 2 + kLasso.size() : 0;
}

}  // namespace

std::vector<LiteralDelimiters> FindLassoStrings(std::string_view code, std::vector<CommentSpan>* comments) {
  std::vector<LiteralDelimiters> strings;
  ReadCode(code, 0, CodeEnd::None, strings, comments);
  return strings;
}

LassoPageReading ReadLassoPage(std::string_view text) {
  LassoPageReading reading;
  for (std::size_t at = NextOf(text, 0, '<', '['); at < text.size(); at = NextOf(text, at, '<', '[')) {
    std::size_t begin = at + 1;
    CodeEnd end = CodeEnd::Bracket;
    if (text[at] == '<') {
      const std::size_t opening = BlockOpeningLength(text, at);
      if (opening == 0) {
        ++at;
        continue;
      }
      begin = at + opening;
      end = CodeEnd::Block;
    }
    const std::size_t closing = ReadCode(text, begin, end, reading.strings, &reading.comments);
    reading.code.push_back({begin, closing});
    at = closing == text.size() ? closing : closing + (end == CodeEnd::Block ? kBlockClosing.size() : 1);
  }
  return reading;
}

bool IsLassoStoreBlock(std::string_view block, bool lassoPage) {
  if (lassoPage) return true;
  // A placeholder holds no "?".
  std::size_t body = block.find('?');
  if (body == npos) return false;
  if (++body < block.size() && block[body] == PrepareHandling::kFirstMark) ++body;
  return StartsWithLasso(block.substr(body));
}

}  // namespace SqueezerPasses
