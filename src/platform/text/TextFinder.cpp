#include "platform/text/TextFinder.h"

#include <immintrin.h>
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
      : one_(static_cast<char>(byte)),
        other_(static_cast<char>(eitherCase && byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte)),
        ones_(_mm_set1_epi8(one_)),
        others_(_mm_set1_epi8(other_)) {}

  __m128i At(const char* bytes) const {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return _mm_or_si128(_mm_cmpeq_epi8(block, ones_), _mm_cmpeq_epi8(block, others_));
  }

  bool Passes(char byte) const { return byte == one_ || byte == other_; }
  char One() const { return one_; }
  char Other() const { return other_; }

 private:
  char one_, other_;
  __m128i ones_, others_;
};

// Whether the processor compares 32 bytes at once (AVX2).
bool HasWideCompares() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

// The filter of FindFiltered 32 places at a time, on processors with AVX2:
// the first candidate for which `matches` holds, or npos with `at` left at
// the first place that is not yet filtered.
template <class Matches>
__attribute__((target("avx2"))) std::size_t FindFilteredWide(const char* bytes, std::size_t& at, std::size_t lastStart,
                                                             std::size_t length, const ByteFilter& first,
                                                             const ByteFilter& last, Matches& matches) {
  const __m256i firstOne = _mm256_set1_epi8(first.One()), firstOther = _mm256_set1_epi8(first.Other());
  const __m256i lastOne = _mm256_set1_epi8(last.One()), lastOther = _mm256_set1_epi8(last.Other());
  for (; at + 31 <= lastStart; at += 32) {
    const __m256i heads = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at));
    const __m256i tails = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at + length - 1));
    const __m256i firstHits = _mm256_or_si256(_mm256_cmpeq_epi8(heads, firstOne), _mm256_cmpeq_epi8(heads, firstOther));
    const __m256i lastHits = _mm256_or_si256(_mm256_cmpeq_epi8(tails, lastOne), _mm256_cmpeq_epi8(tails, lastOther));
    auto found = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(firstHits, lastHits)));
    for (; found != 0; found &= found - 1) {
      const std::size_t candidate = at + static_cast<std::size_t>(std::countr_zero(found));
      if (matches(candidate)) return candidate;
    }
  }
  return TextFinder::npos;
}

// The first place at `from` or later where the first byte of a `length`
// byte search text passes `first`, its last byte `last`, and `matches` holds;
// `matches` is asked only where both bytes pass.
template <class Matches>
std::size_t FindFiltered(std::string_view text, std::size_t from, std::size_t length, const ByteFilter& first,
                         const ByteFilter& last, Matches matches) {
  if (from > text.size() || length > text.size() - from) return TextFinder::npos;
  const std::size_t lastStart = text.size() - length;
  const char* const bytes = text.data();
  std::size_t at = from;
  if (at + 31 <= lastStart && HasWideCompares()) {
    const std::size_t hit = FindFilteredWide(bytes, at, lastStart, length, first, last, matches);
    if (hit != TextFinder::npos) return hit;
  }
  for (; at + 15 <= lastStart; at += 16) {
    auto found =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(first.At(bytes + at), last.At(bytes + at + length - 1))));
    for (; found != 0; found &= found - 1) {
      const std::size_t candidate = at + static_cast<std::size_t>(std::countr_zero(found));
      if (matches(candidate)) return candidate;
    }
  }
  for (; at <= lastStart; ++at)
    if (first.Passes(bytes[at]) && last.Passes(bytes[at + length - 1]) && matches(at)) return at;
  return TextFinder::npos;
}

std::size_t FindExact(std::string_view text, std::string_view find, std::size_t from) {
  if (from > text.size() || find.size() > text.size() - from) return TextFinder::npos;
  if (find.size() <= kLongestFilteredFind) {
    const auto first = static_cast<unsigned char>(find.front()), last = static_cast<unsigned char>(find.back());
    // The filter has matched the first and the last byte; the bytes between
    // are compared here, which for so short a text costs less than a call.
    return FindFiltered(text, from, find.size(), ByteFilter(first, false), ByteFilter(last, false),
                        [&](std::size_t at) {
                          for (std::size_t k = 1; k + 1 < find.size(); ++k)
                            if (text[at + k] != find[k]) return false;
                          return true;
                        });
  }
  const void* hit = memmem(text.data() + from, text.size() - from, find.data(), find.size());
  return hit == nullptr ? TextFinder::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

// Whether a folded search text is found through the byte filter: an ASCII
// byte of it stands for itself and, if a letter, for its capital; any other
// folds by the byte before it, which the filter does not see. The others
// run Knuth-Morris-Pratt.
bool FoldedSearchIsFiltered(std::string_view folded) {
  return !folded.empty() && folded.size() <= kLongestFilteredFind &&
         static_cast<unsigned char>(folded.front()) < 0x80 && static_cast<unsigned char>(folded.back()) < 0x80;
}

}  // namespace

TextFinder::TextFinder(std::string_view find, CaseMode mode) : find_(find), exact_(mode == CaseMode::Exact) {
  if (exact_) return;
  for (std::size_t i = 0; i < find_.size(); ++i) find_[i] = static_cast<char>(FoldedAt(find, i));
  // A search text without any byte that has another case matches exactly
  // what the byte-exact search matches, and that search is faster.
  exact_ = std::none_of(find.begin(), find.end(), [](char c) { return HasOtherCase(static_cast<unsigned char>(c)); });
  if (exact_ || FoldedSearchIsFiltered(find_)) return;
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
  if (FoldedSearchIsFiltered(find_)) {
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

AnyTextFinder::AnyTextFinder(std::span<const std::string_view> finds, CaseMode mode) {
  finders_.reserve(finds.size());
  for (std::string_view find : finds) finders_.emplace_back(find, mode);
}

bool AnyTextFinder::FoundIn(std::string_view text) const {
  return std::any_of(finders_.begin(), finders_.end(), [&](const TextFinder& finder) {
    return finder.Length() <= text.size() && finder.FindIn(text) != TextFinder::npos;
  });
}

}  // namespace Platform
