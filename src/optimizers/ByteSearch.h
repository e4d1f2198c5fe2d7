#pragma once

// The literal scans and the blank runs look for the next of a few bytes
// that stand far apart in most code: sixteen bytes at a time where the
// processor can, instead of one call or one test a byte.

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SqueezerPasses {

// The offset of the first of the bytes `a`, `b` and `c` at or after `at`,
// or the code's size: sixteen bytes at a time where it can.
inline std::size_t NextOf(std::string_view code, std::size_t at, char a, char b, char c) {
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(a), second = _mm_set1_epi8(b), third = _mm_set1_epi8(c);
  for (; at + 16 <= code.size(); at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(code.data() + at));
    const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second)), _mm_cmpeq_epi8(bytes, third))));
    if (hits != 0) return at + static_cast<std::size_t>(std::countr_zero(hits));
  }
#endif
  for (; at < code.size(); ++at)
    if (code[at] == a || code[at] == b || code[at] == c) return at;
  return code.size();
}

// The offset of the first byte `a` at or after `at`, or the code's size:
// for the bytes that stand a few places apart, where a call costs more
// than the search.
inline std::size_t NextOf(std::string_view code, std::size_t at, char a) { return NextOf(code, at, a, a, a); }

}  // namespace SqueezerPasses
