#include "platform/text/TextFinder.h"

#include <emmintrin.h>
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/text/CaseFolding.h"

namespace Platform {
namespace {

unsigned char FoldedAt(std::string_view text, std::size_t i) {
  const auto previous = i == 0 ? 0 : static_cast<unsigned char>(text[i - 1]);
  return FoldCase(previous, static_cast<unsigned char>(text[i]));
}

// Search texts up to this long are found by their first and last bytes, 16
// places at a time, and a comparison where both stand; longer ones by the
// general searches, which stay linear whatever the text.
constexpr std::size_t kLongestFilteredFind = 16;

// A byte, or either case of an ASCII letter, at 16 places at once.
class ByteFilter {
 public:
  ByteFilter(unsigned char byte, bool eitherCase)
      : one_(_mm_set1_epi8(static_cast<char>(byte))),
        other_(_mm_set1_epi8(static_cast<char>(eitherCase && byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte))) {}

  __m128i At(const char* bytes) const {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return _mm_or_si128(_mm_cmpeq_epi8(block, one_), _mm_cmpeq_epi8(block, other_));
  }

 private:
  __m128i one_, other_;
};

// The first place at `from` or later where the first byte of a `length`
// byte search text passes `first`, its last byte `last`, and `matches` holds.
template <class Matches>
std::size_t FindFiltered(std::string_view text, std::size_t from, std::size_t length, const ByteFilter& first,
                         const ByteFilter& last, Matches matches) {
  if (from > text.size() || length > text.size() - from) return TextFinder::npos;
  const std::size_t lastStart = text.size() - length;
  const char* const bytes = text.data();
  std::size_t at = from;
  for (; at + 15 <= lastStart; at += 16) {
    auto found =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(first.At(bytes + at), last.At(bytes + at + length - 1))));
    for (; found != 0; found &= found - 1) {
      const std::size_t candidate = at + static_cast<std::size_t>(std::countr_zero(found));
      if (matches(candidate)) return candidate;
    }
  }
  for (; at <= lastStart; ++at)
    if (matches(at)) return at;
  return TextFinder::npos;
}

std::size_t FindExact(std::string_view text, std::string_view find, std::size_t from) {
  if (from > text.size() || find.size() > text.size() - from) return TextFinder::npos;
  if (find.size() <= kLongestFilteredFind) {
    const auto first = static_cast<unsigned char>(find.front()), last = static_cast<unsigned char>(find.back());
    return FindFiltered(text, from, find.size(), ByteFilter(first, false), ByteFilter(last, false),
                        [&](std::size_t at) { return std::memcmp(text.data() + at, find.data(), find.size()) == 0; });
  }
  const void* hit = memmem(text.data() + from, text.size() - from, find.data(), find.size());
  return hit == nullptr ? TextFinder::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

}  // namespace

TextFinder::TextFinder(std::string_view find, CaseMode mode) : find_(find), exact_(mode == CaseMode::Exact) {
  if (exact_) return;
  for (std::size_t i = 0; i < find_.size(); ++i) find_[i] = static_cast<char>(FoldedAt(find, i));
  // A search text without any byte that has another case matches exactly
  // what the byte-exact search matches, and that search is faster.
  exact_ = std::none_of(find.begin(), find.end(), [](char c) { return HasOtherCase(static_cast<unsigned char>(c)); });
  if (exact_) return;
  fallback_.assign(find_.size(), 0);
  for (std::size_t j = 1, border = 0; j < find_.size(); ++j) {
    while (border > 0 && find_[j] != find_[border]) border = fallback_[border - 1];
    if (find_[j] == find_[border]) ++border;
    fallback_[j] = border;
  }
}

std::size_t TextFinder::FindIn(std::string_view text, std::size_t from) const {
  if (find_.empty()) return npos;
  return exact_ ? FindExact(text, find_, from) : FindFolded(text, from);
}

std::size_t TextFinder::NextFirstByte(std::string_view text, std::size_t from) const {
  const auto first = static_cast<unsigned char>(find_[0]);
  const std::size_t size = text.size();
  if (first >= 'a' && first <= 'z') {
    // Only the letter itself and its capital fold to a small ASCII letter.
    while (from < size && (static_cast<unsigned char>(text[from]) | 0x20) != first) ++from;
    return from;
  }
  if (first < 0x80) {
    const void* hit = from < size ? std::memchr(text.data() + from, first, size - from) : nullptr;
    return hit == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
  }
  while (from < size && FoldedAt(text, from) != first) ++from;
  return from;
}

std::size_t TextFinder::FindFolded(std::string_view text, std::size_t from) const {
  const std::size_t length = find_.size();
  const auto first = static_cast<unsigned char>(find_.front()), last = static_cast<unsigned char>(find_.back());
  // An ASCII byte of the folded search text stands for itself and, if a
  // letter, for its capital; any other folds by the byte before it.
  if (length <= kLongestFilteredFind && first < 0x80 && last < 0x80) {
    return FindFiltered(text, from, length, ByteFilter(first, true), ByteFilter(last, true), [&](std::size_t at) {
      for (std::size_t k = 0; k < length; ++k)
        if (FoldedAt(text, at + k) != static_cast<unsigned char>(find_[k])) return false;
      return true;
    });
  }
  std::size_t i = from;
  std::size_t matched = 0;
  while (true) {
    if (matched == 0) {
      i = NextFirstByte(text, i);
      if (i >= text.size()) return npos;
      matched = 1;
      ++i;
    } else {
      if (i >= text.size()) return npos;
      const auto c = static_cast<char>(FoldedAt(text, i));
      while (matched > 0 && c != find_[matched]) matched = fallback_[matched - 1];
      if (c == find_[matched]) ++matched;
      ++i;
    }
    if (matched == length) return i - length;
  }
}

}  // namespace Platform
