// The classes of bytes that the page passes read as a browser's tokenizer
// does.
#pragma once

namespace OptimizeModule {

// HTML's white space: blank, TAB, LF, FF and CR.
inline bool IsHtmlWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace OptimizeModule
