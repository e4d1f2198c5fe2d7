#include "optimizers/CfmlStrings.h"

#include <string>

#include "optimizers/ByteSearch.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

namespace SqueezerPasses {
namespace {

constexpr std::string_view kCommentOpening = "<!---", kCommentClosing = "--->";
constexpr char kExpression = '#';

bool IsAsciiLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Whether the tag named `name` ("cfscript", "/cfoutput") opens at `at`,
// letter case ignored.
bool TagAt(std::string_view text, std::size_t at, std::string_view name) {
  if (!Platform::SameText(text.substr(at + 1, name.size()), name)) return false;
  const std::size_t after = at + 1 + name.size();
  return after >= text.size() || !(IsAsciiLetter(text[after]) || (text[after] >= '0' && text[after] <= '9'));
}

// The offset of the byte that closes the string or the expression opened
// at `opening` (a quote or "#"), or the text's size when it does not
// close. A string and the expressions in it, and an expression and the
// strings in it, nest as deep as the text goes; the frames still open are
// kept as their opening bytes, so no depth costs the machine's stack.
std::size_t FrameEnd(std::string_view text, std::size_t opening) {
  std::string frames(1, text[opening]);
  for (std::size_t at = opening + 1; at < text.size(); ++at) {
    const char frame = frames.back();
    at = frame == kExpression ? NextOf(text, at, '"', '\'', kExpression) : NextOf(text, at, frame, kExpression);
    if (at >= text.size()) break;
    const char c = text[at];
    if (frame != kExpression && at + 1 < text.size() && text[at + 1] == c) {
      ++at;  // "" or '' or ## in a string stands for one
    } else if (c == frame) {
      frames.pop_back();
      if (frames.empty()) return at;
    } else {
      frames.push_back(c);
    }
  }
  return text.size();
}

// Just behind the "--->" that closes the comment opened at `opening`,
// counting the comments opened in it, or the text's size.
std::size_t CommentEnd(std::string_view text, std::size_t opening) {
  int depth = 1;
  for (std::size_t at = opening + kCommentOpening.size(); (at = NextOf(text, at, '<', '-')) < text.size();) {
    if (text.substr(at).starts_with(kCommentOpening)) {
      ++depth;
      at += kCommentOpening.size();
    } else if (text.substr(at).starts_with(kCommentClosing)) {
      at += kCommentClosing.size();
      if (--depth == 0) return at;
    } else {
      ++at;
    }
  }
  return text.size();
}

class PageScan {
 public:
  explicit PageScan(std::string_view text) : text_(text) {}

  std::vector<LiteralDelimiters> Run() && {
    for (std::size_t at = 0; at < text_.size();) {
      at = outputDepth_ > 0 ? NextOf(text_, at, '<', kExpression) : NextOf(text_, at, '<');
      if (at >= text_.size()) break;
      at = text_[at] == kExpression ? OutputExpression(at) : Tag(at);
    }
    return std::move(found_);
  }

 private:
  // "##" in cfoutput text stands for "#"; a single one opens an expression.
  std::size_t OutputExpression(std::size_t at) {
    if (at + 1 < text_.size() && text_[at + 1] == kExpression) return at + 2;
    const std::size_t end = FrameEnd(text_, at);
    found_.push_back({at, end});
    return end + 1;
  }

  // Answers where the walk goes on after the "<" at `at`.
  std::size_t Tag(std::size_t at) {
    if (text_.substr(at).starts_with(kCommentOpening)) return CommentEnd(text_, at);
    if (TagAt(text_, at, "/cfoutput")) {
      if (outputDepth_ > 0) --outputDepth_;
      return at + 1;
    }
    if (TagAt(text_, at, "cfscript")) return Script(at);
    if (!Platform::SameText(text_.substr(at + 1, 2), "cf") || at + 3 >= text_.size() || !IsAsciiLetter(text_[at + 3]))
      return at + 1;
    if (TagAt(text_, at, "cfoutput")) ++outputDepth_;
    return TagCode(at + 3);
  }

  // A tag's code up to its ">": strings and expressions.
  std::size_t TagCode(std::size_t at) {
    for (; (at = NextOf(text_, at, '"', '\'', kExpression, '>')) < text_.size(); ++at) {
      const char c = text_[at];
      if (c == '>') return at + 1;
      if (c == kExpression && at + 1 < text_.size() && text_[at + 1] == kExpression) {
        ++at;
        continue;
      }
      const std::size_t end = FrameEnd(text_, at);
      found_.push_back({at, end});
      at = end;
    }
    return text_.size();
  }

  // A cfscript element: its tag, then code up to its closing tag.
  std::size_t Script(std::size_t at) {
    static const Platform::TextFinder closing("</cfscript", Platform::CaseMode::IgnoreCase);
    const std::size_t code = TagCode(at + 1);
    const std::size_t end = std::min(closing.FindIn(text_, code), text_.size());
    for (const LiteralDelimiters& string : FindCfscriptStrings(text_.substr(code, end - code)))
      found_.push_back({code + string.opening, code + string.closing});
    return end;
  }

  std::string_view text_;
  std::vector<LiteralDelimiters> found_;
  int outputDepth_ = 0;
};

}  // namespace

std::vector<LiteralDelimiters> FindCfscriptStrings(std::string_view code) { return FindCfscriptStrings(code, nullptr); }

std::vector<LiteralDelimiters> FindCfscriptStrings(std::string_view code, std::vector<CommentSpan>* comments) {
  std::vector<LiteralDelimiters> found;
  for (std::size_t at = 0; (at = NextOf(code, at, '"', '\'', '/')) < code.size();) {
    const std::string_view rest = code.substr(at);
    if (rest.starts_with("//") || rest.starts_with("/*")) {
      const bool line = rest[1] == '/';
      const std::size_t close = line ? LineEndFrom(code, at) : code.find("*/", at + 2);
      const std::size_t end = line ? close : close == std::string_view::npos ? code.size() : close + 2;
      if (comments != nullptr) comments->push_back(CommentAt(code, at, end, 2));
      at = end;
    } else if (code[at] == '/') {
      ++at;
    } else {
      const std::size_t end = FrameEnd(code, at);
      found.push_back({at, end});
      at = end + 1;
    }
  }
  return found;
}

std::vector<LiteralDelimiters> FindCfmlPageStrings(std::string_view text) { return PageScan(text).Run(); }

}  // namespace SqueezerPasses
