#pragma once

// The literal scans and the blank runs look for the next of a few bytes
// that stand far apart in most code: sixteen bytes at a time where the
// processor can, instead of one call or one test a byte.

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SqueezerPasses {

// The offset of the first of the given bytes at or after `at`, or the
// code's size: sixteen bytes at a time where it can. Also for a single
// byte that stands a few places apart, where a call costs more than the
// search.
template <typename... Others>
inline std::size_t NextOf(std::string_view code, std::size_t at, char first, Others... others) {
#if defined(__SSE2__)
  for (; at + 16 <= code.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(code.data() + at));
    __m128i found = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(first));
    ((found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(others)))), ...);
    const auto hits = static_cast<unsigned>(_mm_movemask_epi8(found));
    if (hits != 0) return at + static_cast<std::size_t>(std::countr_zero(hits));
  }
#endif
  for (; at < code.size(); ++at)
    if (code[at] == first || ((code[at] == others) || ...)) return at;
  return code.size();
}

// The offset of the next line end, CR or LF, at or after `at`, or the
// code's size: code written as read keeps its own line ends.
inline std::size_t LineEndFrom(std::string_view code, std::size_t at) { return NextOf(code, at, '\r', '\n'); }

// The offset of the quote that closes the string opened at `opening`,
// backslash escapes read, or the code's end where it does not close; it
// ends at the first of `ends` too (a Java string ends at its line's end).
template <typename... Ends>
inline std::size_t QuotedEnd(std::string_view code, std::size_t opening, Ends... ends) {
  const char quote = code[opening];
  std::size_t at = NextOf(code, opening + 1, quote, '\\', ends...);
  while (at < code.size() && code[at] == '\\') at = NextOf(code, at + 2, quote, '\\', ends...);
  return at < code.size() ? at : code.size();
}

// The offset of the last `byte` of `code`, or npos: the C library's
// backward search, which reads a long line many bytes at a time.
inline std::size_t LastOf(std::string_view code, char byte) {
  const void* found = code.empty() ? nullptr : memrchr(code.data(), byte, code.size());
  return found == nullptr ? std::string_view::npos
                          : static_cast<std::size_t>(static_cast<const char*>(found) - code.data());
}

// The offset of the first place at or after `at` where `byte` stands twice
// in a row, or the code's size: where runs of a byte that stands alone
// most of the time begin.
inline std::size_t NextPairOf(std::string_view code, std::size_t at, char byte) {
#if defined(__SSE2__)
  for (; at + 17 <= code.size(); at += 16) {
    const __m128i wanted = _mm_set1_epi8(byte);
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(code.data() + at));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(code.data() + at + 1));
    const auto hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, wanted), _mm_cmpeq_epi8(next, wanted))));
    if (hits != 0) return at + static_cast<std::size_t>(std::countr_zero(hits));
  }
#endif
  for (; at + 1 < code.size(); ++at)
    if (code[at] == byte && code[at + 1] == byte) return at;
  return code.size();
}

}  // namespace SqueezerPasses
