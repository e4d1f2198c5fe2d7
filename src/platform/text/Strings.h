#pragma once

// The framework's string functions on byte strings.
//
// A text is a std::string of bytes as read (UTF-8 in practice) with no
// encoding of its own, so one character is one byte: positions start at 1
// and count bytes, and 0 means "not found". The plain functions ignore
// letter case as CaseFolding.h defines it; the functions ending in B compare
// byte for byte. All of them run in time linear in their texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/TextFinder.h"

namespace Platform {

// Position of the first occurrence of `find` that begins at `start` or later
// (a start below 1 searches from the beginning), 0 when there is none or
// `find` is empty.
std::int64_t InStr(std::int64_t start, std::string_view text, std::string_view find);
std::int64_t InStr(std::string_view text, std::string_view find);
std::int64_t InStrB(std::int64_t start, std::string_view text, std::string_view find);
std::int64_t InStrB(std::string_view text, std::string_view find);
// The same with a finder built once for many texts, which ignores letter
// case or not as it was built to.
std::int64_t InStr(std::string_view text, const TextFinder& find);

// The leftmost occurrence replaced; no occurrence (or an empty `find`), no change.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement);
std::string ReplaceB(std::string_view text, std::string_view find, std::string_view replacement);

// One scan from left to right: each occurrence is replaced and the search
// goes on behind it in the original text, so matches never overlap and a
// replacement is never searched again.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
std::string ReplaceAllB(std::string_view text, std::string_view find, std::string_view replacement);
// The same on a text the caller hands over: given back as it is when nothing
// is found, and changed where it lies when the replacement is no longer
// than what it replaces (see TextFinder::ReadsBeforeStart for the one
// search ignoring case that copies). `find` and `replacement` lie outside
// the text.
std::string ReplaceAll(std::string&& text, std::string_view find, std::string_view replacement);
std::string ReplaceAllB(std::string&& text, std::string_view find, std::string_view replacement);
// The same with a finder built once for many texts.
std::string ReplaceAll(std::string&& text, const TextFinder& find, std::string_view replacement);

// Every line end (CR LF, CR or LF) replaced by `lineEnd`.
std::string ReplaceLineEndings(std::string_view text, std::string_view lineEnd);

// The characters at positions start to start + length - 1 that exist, so a
// start of 0 gives the first length - 1 characters; without a length, up to
// the end.
std::string Mid(std::string_view text, std::int64_t start, std::int64_t length);
std::string Mid(std::string_view text, std::int64_t start);
std::string Left(std::string_view text, std::int64_t count);
std::string Right(std::string_view text, std::int64_t count);

std::int64_t Len(std::string_view text);
std::int64_t LenB(std::string_view text);

// Leading and/or trailing blanks removed: space, TAB, LF and CR. Characters
// 11 and 12 are not blanks: the system uses them as field marks.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

std::string Uppercase(std::string_view text);
std::string Lowercase(std::string_view text);

// The framework's "=" on texts: equal when letter case is ignored.
bool SameText(std::string_view a, std::string_view b);

inline constexpr int kBinaryCompare = 0;  // byte for byte
inline constexpr int kTextCompare = 1;    // letter case ignored
// -1, 0 or 1 as `a` sorts before, with or after `b`, comparing unsigned bytes.
int StrComp(std::string_view a, std::string_view b, int mode = kTextCompare);

// The one-byte text with code n (0 to 255); empty for any other n.
std::string Chr(int code);
// The code of the first byte (0 to 255); 0 for the empty text, which is no
// letter's code.
int Asc(std::string_view text);

}  // namespace Platform
