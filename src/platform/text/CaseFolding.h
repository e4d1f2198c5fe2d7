#pragma once

// How this system ignores letter case in its byte strings.
//
// Texts carry no encoding and every position counts bytes, so folding must
// never change a text's length: a position found in a folded text is the
// position in the original. Two kinds of letters fold:
//   - the ASCII letters A-Z and a-z;
//   - the accented Latin letters of the Latin-1 block written as UTF-8
//     (U+00C0-U+00DE and U+00E0-U+00FE, without the signs U+00D7 and U+00F7):
//     both cases are two bytes, 0xC3 followed by a byte that differs by 0x20
//     between the capital and the small letter.
// Every other byte is its own case (sharp s, y with diaeresis and letters
// outside Latin-1 included). A byte folds as a Latin-1 letter only when the
// byte before it in the same text is 0xC3. So a search text that begins in
// the middle of such a letter (a lone continuation byte, never a whole
// character) keeps its first byte as it is, and a search ignoring case may
// then miss a capital that the byte-exact search finds.

#include <cstdint>
#include <string>

namespace Platform {

inline constexpr unsigned char kLatin1LeadByte = 0xC3;

// The small form of `byte`, given the byte before it (0 at a text's start).
constexpr unsigned char FoldCase(unsigned char previous, unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 0x20);
  if (previous == kLatin1LeadByte && byte >= 0x80 && byte <= 0x9E && byte != 0x97)
    return static_cast<unsigned char>(byte + 0x20);
  return byte;
}

// The capital form of `byte`, given the byte before it (0 at a text's start).
constexpr unsigned char RaiseCase(unsigned char previous, unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 0x20);
  if (previous == kLatin1LeadByte && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7)
    return static_cast<unsigned char>(byte - 0x20);
  return byte;
}

// Every byte of `text` changed by FoldCase or RaiseCase, each given the
// byte that stood before it.
template <unsigned char (*ChangeCase)(unsigned char, unsigned char)>
void ChangeCaseOf(std::string& text) {
  unsigned char previous = 0;
  for (char& c : text) {
    const auto original = static_cast<unsigned char>(c);
    c = static_cast<char>(ChangeCase(previous, original));
    previous = original;
  }
}

// Whether `byte` could fold differently from itself in some text.
constexpr bool HasOtherCase(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0x80;
}

}  // namespace Platform
