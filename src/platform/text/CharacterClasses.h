#pragma once

// The ASCII character classes the passes test bytes against: a byte of a
// multi-byte UTF-8 character is in none of them.

namespace Platform {

inline bool IsASCIILetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsASCIIDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsASCIILetterOrDigit(char c) { return IsASCIILetter(c) || IsASCIIDigit(c); }

}  // namespace Platform
