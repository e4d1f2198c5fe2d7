#pragma once

// The squeezers' passes only ever shorten the code, so each replace-all
// writes its result into the code itself: what it keeps moves to the front,
// nothing is copied or allocated when `find` does not occur, and the code
// from the end of the last occurrence on is still the code as passed.

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SqueezerPasses {

// Finds a short pattern sixteen places at a time: where both its first
// and its last byte are where they would be, the rest is compared. The
// squeezers' patterns begin or end with blanks, CRs, ";" and braces, which
// code is full of, so no single byte of them is a rare one to look for.
class ShortPatternFinder {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  explicit ShortPatternFinder(std::string_view find) : find_(find) {}

  // The first occurrence at or after `from`, or npos.
  std::size_t FindIn(std::string_view text, std::size_t from = 0) const {
    const std::size_t length = find_.size();
    if (length == 0 || length > text.size()) return npos;
    const std::size_t last = text.size() - length;  // the last place it may start
    std::size_t start = from;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(find_.front()), final = _mm_set1_epi8(find_.back());
    const auto candidatesAt = [&](std::size_t place) {
      const auto* at = reinterpret_cast<const __m128i*>(text.data() + place);
      const auto* atFinal = reinterpret_cast<const __m128i*>(text.data() + place + length - 1);
      return _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(at), first), _mm_cmpeq_epi8(_mm_loadu_si128(atFinal), final));
    };
    // Thirty-two places at a time while no candidate shows, which is most
    // of the code for most patterns; sixteen where one does.
    for (;;) {
      for (; start + 31 <= last; start += 32)
        if (_mm_movemask_epi8(_mm_or_si128(candidatesAt(start), candidatesAt(start + 16))) != 0) break;
      if (start + 15 > last) break;
      for (auto candidates = static_cast<unsigned>(_mm_movemask_epi8(candidatesAt(start))); candidates != 0;
           candidates &= candidates - 1) {
        const std::size_t candidate = start + static_cast<std::size_t>(std::countr_zero(candidates));
        if (StartsAt(text, candidate)) return candidate;
      }
      start += 16;
    }
#endif
    for (; start <= last; ++start)
      if (StartsAt(text, start)) return start;
    return npos;
  }

 private:
  // The patterns are a few bytes long: compared in line, without a call.
  bool StartsAt(std::string_view text, std::size_t start) const {
    for (std::size_t k = 0; k < find_.size(); ++k)
      if (text[start + k] != find_[k]) return false;
    return true;
  }

  std::string_view find_;
};

// Every occurrence of `find`, left to right, becomes `replacement` (no
// longer than `find`), except where `keeps(hit, done, written)` holds: the
// occurrence at `hit` then stays. `done` is where the occurrence before
// ended (0 before the first), code[done, hit) is still as passed, and
// code[0, written) is the result up to `done`.
template <typename KeepsOccurrence>
void ReplaceEachInPlace(std::string& code, std::string_view find, std::string_view replacement, KeepsOccurrence keeps) {
  const ShortPatternFinder finder(find);
  std::size_t hit = finder.FindIn(code);
  if (hit == ShortPatternFinder::npos) return;
  std::size_t written = hit, done = 0;
  for (bool first = true; hit != ShortPatternFinder::npos; hit = finder.FindIn(code, done), first = false) {
    const std::string_view with = keeps(hit, done, written) ? find : replacement;
    if (!first) {
      std::memmove(code.data() + written, code.data() + done, hit - done);
      written += hit - done;
    }
    std::memmove(code.data() + written, with.data(), with.size());
    written += with.size();
    done = hit + find.size();
  }
  std::memmove(code.data() + written, code.data() + done, code.size() - done);
  code.resize(written + code.size() - done);
}

inline void ReplaceAllInPlace(std::string& code, std::string_view find, std::string_view replacement) {
  ReplaceEachInPlace(code, find, replacement, [](std::size_t, std::size_t, std::size_t) { return false; });
}

}  // namespace SqueezerPasses
