// The classes of bytes that the page passes read as a browser's tokenizer
// does.
#pragma once

#include <cstddef>
#include <string_view>

namespace OptimizeModule {

// HTML's white space: blank, TAB, LF, FF and CR.
inline bool IsHtmlWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Whether a tag's name ends at `at`: white space, "/", ">" or the text's end.
inline bool EndsTagName(std::string_view text, std::size_t at) {
  return at >= text.size() || IsHtmlWhiteSpace(text[at]) || text[at] == '/' || text[at] == '>';
}

constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace OptimizeModule
