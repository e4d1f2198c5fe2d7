#include "page/VisibleBlanks.h"

#include "optimizers/PrepareHandling.h"
#include "page/HtmlBytes.h"
#include "platform/text/CharacterClasses.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace OptimizeModule {
namespace {

// Elements beside which white space never shows: those whose boxes start a
// line of their own, the line break and rule, table parts, list items,
// options, and the head's elements, scripts and styles, which a browser
// does not show. Images, form controls, select lists, buttons and inline
// frames sit in the line like words; so, for white space, do template and
// noscript elements, since the blanks on both their sides can show as one.
// Sorted, lower case.
constexpr std::array<std::string_view, 56> kLineBoxElements{
    "address",  "area",  "article", "aside",   "base",   "blockquote", "body",  "br",       "caption",    "col",
    "colgroup", "dd",    "details", "dialog",  "div",    "dl",         "dt",    "fieldset", "figcaption", "figure",
    "footer",   "form",  "h1",      "h2",      "h3",     "h4",         "h5",    "h6",       "head",       "header",
    "hgroup",   "hr",    "html",    "li",      "link",   "main",       "meta",  "nav",      "ol",         "option",
    "p",        "pre",   "script",  "section", "source", "style",      "table", "tbody",    "td",         "tfoot",
    "th",       "thead", "title",   "tr",      "track",  "ul"};
constexpr std::size_t kLongestName = 10;

// The name of the tag that opens at `open` ("<" or "</", a letter, letters
// and digits up to white space, "/" or ">"), or empty.
std::string_view TagNameAt(std::string_view text, std::size_t open) {
  std::size_t start = open + 1;
  if (start < text.size() && text[start] == '/') ++start;
  if (start >= text.size() || !Platform::IsASCIILetter(text[start])) return {};
  std::size_t end = start;
  while (end < text.size() && Platform::IsASCIILetterOrDigit(text[end])) ++end;
  if (end < text.size() && !IsHtmlWhiteSpace(text[end]) && text[end] != '/' && text[end] != '>') return {};
  return text.substr(start, end - start);
}

}  // namespace

bool StartsLineBox(std::string_view text, std::size_t open) {
  if (open >= text.size() || text[open] != '<') return false;
  std::string_view name = PrepareHandling::PlaceholderTagAt(text, open);
  if (name.empty()) name = TagNameAt(text, open);
  if (name.empty() || name.size() > kLongestName) return false;
  const std::string lower = Platform::Lowercase(name);
  return std::binary_search(kLineBoxElements.begin(), kLineBoxElements.end(), std::string_view(lower));
}

bool VisibleBlankTest::ShowsBlank(std::size_t start, std::size_t end) {
  return !NothingShowsBefore(start) && !NothingShowsAt(end);
}

bool VisibleBlankTest::NothingShowsBefore(std::size_t start) {
  if (start == 0) return true;
  if (start > searched_) {
    const void* found = memrchr(text_.data() + searched_, '<', start - searched_);
    searched_ = start;
    if (found != nullptr) {
      const auto open = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
      // Openings rise, so the ">" found for an earlier one serves until
      // the walk passes it.
      if (closeSearched_ == std::string_view::npos || (nextClose_ != std::string_view::npos && nextClose_ < open)) {
        nextClose_ = text_.find('>', open);
        closeSearched_ = open;
      }
      lastTagClose_ = nextClose_;
      lastTagStartsLineBox_ = StartsLineBox(text_, open);
    }
  }
  return text_[start - 1] == '>' && lastTagClose_ == start - 1 && lastTagStartsLineBox_;
}

bool VisibleBlankTest::NothingShowsAt(std::size_t end) const {
  if (end >= text_.size()) return true;
  if (text_[end] != '<') return false;
  if (StartsLineBox(text_, end)) return true;
  // Right behind an inline end tag, white space shows in its place, and a
  // line box that starts there ends the line.
  if (end + 1 >= text_.size() || text_[end + 1] != '/') return false;
  const std::size_t name = TagNameAt(text_, end).size();
  const std::size_t after = end + 2 + name + 1;
  if (name == 0 || after > text_.size() || text_[after - 1] != '>') return false;
  return after == text_.size() || IsHtmlWhiteSpace(text_[after]) || StartsLineBox(text_, after);
}

std::string JoinTagsAcrossBlankLines(std::string_view text) {
  VisibleBlankTest blanks(text);
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = text.find('>'); at != std::string_view::npos; at = text.find('>', at + 1)) {
    const std::string_view rest = text.substr(at + 1);
    const std::size_t length = rest.starts_with("\r <") ? 2 : rest.starts_with(" \r <") ? 3 : 0;
    if (length == 0) continue;
    result.append(text, copied, at + 1 - copied);
    if (blanks.ShowsBlank(at + 1, at + 1 + length)) result.push_back(' ');
    copied = at + 1 + length;
  }
  if (copied == 0) return std::string(text);
  return result.append(text, copied);
}

}  // namespace OptimizeModule
