#include "optimizers/ServerCodeStrings.h"

#include "optimizers/BlockLiterals.h"
#include "optimizers/LassoStrings.h"
#include "optimizers/PlatformHeaders.h"

namespace SqueezerPasses {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool IsLabelByte(char c, bool first) {
  const auto byte = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || byte >= 0x80 ||
         (!first && c >= '0' && c <= '9');
}

// One walk through the text, left to right; every offset is looked at a
// bounded number of times.
class Scan {
 public:
  explicit Scan(std::string_view text) : text_(text) {}

  ServerCodeLayout Run(ServerCodeStart start) {
    std::size_t at = 0;
    if (start == ServerCodeStart::InCode) at = Code(0);
    while (at < text_.size()) {
      const std::size_t opening = text_.find("<?", at);
      if (opening == npos) break;
      at = Code(opening + 2);
      layout_.blocks.push_back({opening, at});
    }
    return std::move(layout_);
  }

 private:
  // Reads code from `at`; answers the offset just behind the "?>" that
  // ends it, or the text's size.
  std::size_t Code(std::size_t at) {
    while (at < text_.size()) {
      const char c = text_[at];
      const char next = at + 1 < text_.size() ? text_[at + 1] : '\0';
      if (c == '\'' || c == '"' || c == '`') {
        at = QuotedString(at);
      } else if (c == '?' && next == '>') {
        return at + 2;
      } else if ((c == '#' && next != '[') || (c == '/' && next == '/')) {
        at = Comment(at, LineCommentEnd(at), c == '#' ? 1 : 2);
      } else if (c == '/' && next == '*') {
        const std::size_t close = text_.find("*/", at + 2);
        at = Comment(at, close == npos ? text_.size() : close + 2, 2);
      } else if (c == '<' && text_.substr(at, 3) == "<<<") {
        at = Heredoc(at);
      } else {
        ++at;
      }
    }
    return text_.size();
  }

  // A string without its closing quote runs to the end, as PHP reads it.
  std::size_t QuotedString(std::size_t opening) {
    const char quote = text_[opening];
    for (std::size_t at = opening + 1; at < text_.size(); ++at) {
      if (text_[at] == '\\') {
        ++at;
      } else if (text_[at] == quote) {
        layout_.strings.push_back({opening, at});
        return at + 1;
      }
    }
    layout_.strings.push_back({opening, text_.size()});
    return text_.size();
  }

  std::size_t Comment(std::size_t opening, std::size_t end, std::size_t markLength) {
    const CommentSpan comment = CommentAt(text_, opening, end, markLength);
    if (HoldsPlatformHeader(text_.substr(comment.textBegin, comment.textEnd - comment.textBegin)))
      layout_.strings.push_back({opening, end - 1});
    else
      layout_.comments.push_back(comment);
    return end;
  }

  // A line comment ends before its line end or before a "?>".
  std::size_t LineCommentEnd(std::size_t at) {
    for (; at < text_.size(); ++at) {
      if (IsLineEnd(text_[at]) || text_.substr(at, 2) == "?>") return at;
    }
    return at;
  }

  // "<<<" and a label, bare or in quotes, then the line end; the body runs
  // up to the line whose first word (after blanks and TABs) is the label.
  // Anything else is not a heredoc and is read on as code.
  std::size_t Heredoc(std::size_t at) {
    std::size_t label = at + 3;
    while (label < text_.size() && (text_[label] == ' ' || text_[label] == '\t')) ++label;
    const char quote = label < text_.size() && (text_[label] == '\'' || text_[label] == '"') ? text_[label] : '\0';
    if (quote != '\0') ++label;
    std::size_t labelEnd = label;
    while (labelEnd < text_.size() && IsLabelByte(text_[labelEnd], labelEnd == label)) ++labelEnd;
    std::size_t lineEnd = labelEnd;
    if (quote != '\0') {
      if (lineEnd >= text_.size() || text_[lineEnd] != quote) return at + 3;
      ++lineEnd;
    }
    if (labelEnd == label || lineEnd >= text_.size() || !IsLineEnd(text_[lineEnd])) return at + 3;
    const std::string_view name = text_.substr(label, labelEnd - label);
    for (std::size_t line = lineEnd + 1; line < text_.size();) {
      std::size_t word = line;
      while (word < text_.size() && (text_[word] == ' ' || text_[word] == '\t')) ++word;
      const std::size_t wordEnd = word + name.size();
      if (text_.substr(word, name.size()) == name && (wordEnd >= text_.size() || !IsLabelByte(text_[wordEnd], false))) {
        // The closing label's indentation is taken from every line of
        // the body, so it belongs to the string's value.
        if (word > lineEnd + 1) layout_.strings.push_back({lineEnd, word});
        return wordEnd;
      }
      const std::size_t next = text_.find_first_of("\r\n", line);
      if (next == npos) break;
      line = next + 1;
    }
    layout_.strings.push_back({lineEnd, text_.size()});
    return text_.size();
  }

  std::string_view text_;
  ServerCodeLayout layout_;
};

}  // namespace

ServerCodeLayout ScanServerCode(std::string_view text, ServerCodeStart start) { return Scan(text).Run(start); }

ProtectedCode ProtectServerCodeStrings(std::string_view text, ServerCodeStart start) {
  return ProtectLiterals(text, ScanServerCode(text, start).strings);
}

ProtectedCode ProtectPhpStoreStrings(std::string_view store, bool lassoPage) {
  return ProtectBlocksApart(store, [lassoPage](std::string_view block) {
    if (IsLassoStoreBlock(block, lassoPage)) return FindLassoStrings(block, nullptr);
    return ScanServerCode(block, ServerCodeStart::InCode).strings;
  });
}

}  // namespace SqueezerPasses
