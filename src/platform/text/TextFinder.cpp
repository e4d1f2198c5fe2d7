#include "platform/text/TextFinder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/text/CaseFolding.h"
#include "platform/text/WideCompares.h"

namespace Platform {
namespace {

unsigned char FoldedAt(std::string_view text, std::size_t i) {
  const auto previous = i == 0 ? 0 : static_cast<unsigned char>(text[i - 1]);
  return FoldCase(previous, static_cast<unsigned char>(text[i]));
}

// Search texts up to this long are found by their first and last bytes, many
// places at a time, and a comparison where both stand; longer ones by the
// general searches, which stay linear whatever the text. A byte-exact
// comparison costs less per byte than a folding one, so it may be longer.
constexpr std::size_t kLongestFilteredFind = 16;
constexpr std::size_t kLongestFilteredExactFind = 32;

// Where the search text's first and last bytes stand, a text's bytes are
// compared with the whole search text; a candidate is a place whose two
// bytes pass. A byte `b` passes when (b | fold) == byte: fold is 0x20 for an
// ASCII letter whose case is ignored, so that both cases pass, else 0.
struct FilterByte {
  char byte, fold;

  static FilterByte Of(char byte, bool eitherCase) {
    const auto c = static_cast<unsigned char>(byte);
    return {byte, static_cast<char>(eitherCase && c >= 'a' && c <= 'z' ? 0x20 : 0)};
  }
  bool Passes(char b) const { return static_cast<char>(b | fold) == byte; }
};

// The filter of a search text `length` bytes long. Its blocks fold only the
// ends that say so (kFirstFolds, kLastFolds): a byte-exact search, or an end
// that is no letter, leaves the folding out.
template <bool kFirstFolds, bool kLastFolds>
struct Filter {
  static constexpr bool kFirstEitherCase = kFirstFolds, kLastEitherCase = kLastFolds;
  FilterByte first, last;
  std::size_t length;
};

// A bit for each place of a block whose bytes give a candidate.
using BlockMask = std::uint64_t;

// The first of the candidates in `found` (bit k for the place at + k) for
// which `matches` holds, asked in order, or npos.
template <class Matches>
[[gnu::always_inline]] inline std::size_t FirstMatch(std::size_t at, BlockMask found, Matches& matches) {
  for (; found != 0; found &= found - 1) {
    const std::size_t candidate = at + static_cast<std::size_t>(std::countr_zero(found));
    if (matches(candidate)) return candidate;
  }
  return TextFinder::npos;
}

#if defined(__x86_64__)

// 16 places at a time: SSE2, which every x86-64 processor has.
struct NarrowBlocks {
  static constexpr std::size_t kWidth = 16;

  template <bool kEitherCase>
  static __m128i Passing(const char* bytes, FilterByte f) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    if constexpr (kEitherCase) block = _mm_or_si128(block, _mm_set1_epi8(f.fold));
    return _mm_cmpeq_epi8(block, _mm_set1_epi8(f.byte));
  }

  // 0xFF at each place of the block at `at` that gives a candidate.
  template <class TheFilter>
  static __m128i CandidatePlaces(const char* at, const TheFilter& filter) {
    return _mm_and_si128(Passing<TheFilter::kFirstEitherCase>(at, filter.first),
                         Passing<TheFilter::kLastEitherCase>(at + filter.length - 1, filter.last));
  }

  template <class TheFilter>
  static BlockMask CandidatesAt(const char* at, const TheFilter& filter) {
    return static_cast<unsigned>(_mm_movemask_epi8(CandidatePlaces(at, filter)));
  }

  // The candidates of the four blocks from `at`, two blocks to a mask, or
  // false when there is none, which is asked of all four blocks at once.
  template <class TheFilter>
  static bool CandidatesInFourAt(const char* at, const TheFilter& filter, BlockMask& firstTwo, BlockMask& lastTwo) {
    const __m128i a = CandidatePlaces(at, filter), b = CandidatePlaces(at + kWidth, filter),
                  c = CandidatePlaces(at + 2 * kWidth, filter), d = CandidatePlaces(at + 3 * kWidth, filter);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) return false;
    firstTwo = static_cast<unsigned>(_mm_movemask_epi8(a)) | BlockMask{static_cast<unsigned>(_mm_movemask_epi8(b))}
                                                                 << kWidth;
    lastTwo = static_cast<unsigned>(_mm_movemask_epi8(c)) | BlockMask{static_cast<unsigned>(_mm_movemask_epi8(d))}
                                                                << kWidth;
    return true;
  }
};

// 32 places at a time, on processors with AVX2.
struct WideBlocks {
  static constexpr std::size_t kWidth = 32;

  template <bool kEitherCase>
  __attribute__((target("avx2"))) static __m256i Passing(const char* bytes, FilterByte f) {
    __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    if constexpr (kEitherCase) block = _mm256_or_si256(block, _mm256_set1_epi8(f.fold));
    return _mm256_cmpeq_epi8(block, _mm256_set1_epi8(f.byte));
  }

  template <class TheFilter>
  __attribute__((target("avx2"))) static __m256i CandidatePlaces(const char* at, const TheFilter& filter) {
    return _mm256_and_si256(Passing<TheFilter::kFirstEitherCase>(at, filter.first),
                            Passing<TheFilter::kLastEitherCase>(at + filter.length - 1, filter.last));
  }

  template <class TheFilter>
  __attribute__((target("avx2"))) static BlockMask CandidatesAt(const char* at, const TheFilter& filter) {
    return static_cast<unsigned>(_mm256_movemask_epi8(CandidatePlaces(at, filter)));
  }

  template <class TheFilter>
  __attribute__((target("avx2"))) static bool CandidatesInFourAt(const char* at, const TheFilter& filter,
                                                                 BlockMask& firstTwo, BlockMask& lastTwo) {
    const __m256i a = CandidatePlaces(at, filter), b = CandidatePlaces(at + kWidth, filter),
                  c = CandidatePlaces(at + 2 * kWidth, filter), d = CandidatePlaces(at + 3 * kWidth, filter);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
    if (_mm256_testz_si256(any, any) != 0) return false;
    firstTwo = static_cast<unsigned>(_mm256_movemask_epi8(a)) |
               BlockMask{static_cast<unsigned>(_mm256_movemask_epi8(b))} << kWidth;
    lastTwo = static_cast<unsigned>(_mm256_movemask_epi8(c)) | BlockMask{static_cast<unsigned>(_mm256_movemask_epi8(d))}
                                                                   << kWidth;
    return true;
  }
};

// The filter over the places from..lastStart, at least one block of them:
// four blocks at a time while no candidate shows, which on most pages is
// most of them, then block by block, and the last places in one block that
// ends at lastStart, of which the places already filtered are left out.
// Inlined into a caller built for the blocks' instructions.
template <class Blocks, class TheFilter, class Matches>
[[gnu::always_inline]] inline std::size_t FindInBlocks(const char* bytes, std::size_t from, std::size_t lastStart,
                                                       const TheFilter& filter, Matches& matches) {
  constexpr std::size_t width = Blocks::kWidth;
  std::size_t at = from;
  const std::size_t fourBlocksEnd = from + (lastStart + 1 - from) / (4 * width) * (4 * width);
  for (; at != fourBlocksEnd; at += 4 * width) {
    BlockMask firstTwo, lastTwo;
    if (!Blocks::CandidatesInFourAt(bytes + at, filter, firstTwo, lastTwo)) continue;
    std::size_t hit = FirstMatch(at, firstTwo, matches);
    if (hit == TextFinder::npos) hit = FirstMatch(at + 2 * width, lastTwo, matches);
    if (hit != TextFinder::npos) return hit;
  }
  for (; at + width - 1 <= lastStart; at += width) {
    const std::size_t hit = FirstMatch(at, Blocks::CandidatesAt(bytes + at, filter), matches);
    if (hit != TextFinder::npos) return hit;
  }
  if (at > lastStart) return TextFinder::npos;
  const std::size_t lastBlock = lastStart + 1 - width;
  return FirstMatch(lastBlock, Blocks::CandidatesAt(bytes + lastBlock, filter) >> (at - lastBlock) << (at - lastBlock),
                    matches);
}

template <class TheFilter, class Matches>
__attribute__((target("avx2"))) std::size_t FindInWideBlocks(const char* bytes, std::size_t from, std::size_t lastStart,
                                                             const TheFilter& filter, Matches& matches) {
  return FindInBlocks<WideBlocks>(bytes, from, lastStart, filter, matches);
}

#endif

// The first place at `from` or later where the filter passes and `matches`
// holds; `matches` is asked only where the filter passes, in order. The
// text holds the filter's length of bytes from `from` on.
template <class TheFilter, class Matches>
[[gnu::always_inline]] inline std::size_t FindFiltered(std::string_view text, std::size_t from, const TheFilter& filter,
                                                       Matches matches) {
  const std::size_t lastStart = text.size() - filter.length;
  const char* const bytes = text.data();
#if defined(__x86_64__)
  const std::size_t places = lastStart - from + 1;
  if (places >= WideBlocks::kWidth && HasWideCompares())
    return FindInWideBlocks(bytes, from, lastStart, filter, matches);
  if (places >= NarrowBlocks::kWidth) return FindInBlocks<NarrowBlocks>(bytes, from, lastStart, filter, matches);
#endif
  for (std::size_t at = from; at <= lastStart; ++at)
    if (filter.first.Passes(bytes[at]) && filter.last.Passes(bytes[at + filter.length - 1]) && matches(at)) return at;
  return TextFinder::npos;
}

// `find` (folded when kFolded) found through the filter of its first and
// last bytes, which are ASCII; the bytes between are compared where both
// pass, which for so short a text costs less than a call. The text holds
// find's length of bytes from `from` on.
template <bool kFolded>
std::size_t FindThroughFilterOf(std::string_view find, std::string_view text, std::size_t from) {
  const std::size_t length = find.size();
  const FilterByte first = FilterByte::Of(find.front(), kFolded), last = FilterByte::Of(find.back(), kFolded);
  // The pointers are copied in so that the comparison keeps them in
  // registers rather than reading them again for every byte.
  const char* const bytes = text.data();
  const char* const wanted = find.data();
  const auto matches = [bytes, wanted, length](std::size_t at) {
    for (std::size_t k = 1; k + 1 < length; ++k) {
      const auto byte = static_cast<unsigned char>(bytes[at + k]);
      const auto found = kFolded ? FoldCase(static_cast<unsigned char>(bytes[at + k - 1]), byte) : byte;
      if (found != static_cast<unsigned char>(wanted[k])) return false;
    }
    return true;
  };
  // The blocks fold only an end that is a letter whose case is ignored.
  const auto findWith = [&](auto firstFolds, auto lastFolds) {
    return FindFiltered(text, from, Filter<firstFolds(), lastFolds()>{first, last, length}, matches);
  };
  const std::true_type folds;
  const std::false_type keeps;
  if (first.fold != 0) return last.fold != 0 ? findWith(folds, folds) : findWith(folds, keeps);
  return last.fold != 0 ? findWith(keeps, folds) : findWith(keeps, keeps);
}

std::size_t OffsetOf(const void* hit, std::string_view text) {
  return hit == nullptr ? TextFinder::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

// Whether a folded search text is found through the filter: an ASCII byte
// of it stands for itself and, if a letter, for its capital; any other
// folds by the byte before it, which the filter does not see. The others
// run Knuth-Morris-Pratt.
bool FoldedSearchIsFiltered(std::string_view folded) {
  return !folded.empty() && folded.size() <= kLongestFilteredFind &&
         static_cast<unsigned char>(folded.front()) < 0x80 && static_cast<unsigned char>(folded.back()) < 0x80;
}

}  // namespace

TextFinder::TextFinder(std::string_view find, CaseMode mode) : find_(find) {
  bool exact = mode == CaseMode::Exact;
  if (!exact) {
    ChangeCaseOf<FoldCase>(find_);
    // A search text without any byte that has another case matches exactly
    // what the byte-exact search matches, and that search is faster.
    exact = std::none_of(find.begin(), find.end(), [](char c) { return HasOtherCase(static_cast<unsigned char>(c)); });
  }
  if (find_.empty()) {
    way_ = Way::Never;
  } else if (exact) {
    way_ = find_.size() == 1 ? Way::Byte : find_.size() <= kLongestFilteredExactFind ? Way::ExactFilter : Way::Memmem;
  } else {
    way_ = FoldedSearchIsFiltered(find_) ? Way::FoldedFilter : Way::KnuthMorrisPratt;
  }
  if (way_ != Way::KnuthMorrisPratt) return;
  fallback_.assign(find_.size(), 0);
  for (std::size_t j = 1, border = 0; j < find_.size(); ++j) {
    while (border > 0 && find_[j] != find_[border]) border = fallback_[border - 1];
    if (find_[j] == find_[border]) ++border;
    fallback_[j] = border;
  }
}

std::size_t TextFinder::FindIn(std::string_view text, std::size_t from) const {
  if (from > text.size() || find_.size() > text.size() - from) return npos;
  switch (way_) {
    case Way::Never:
      return npos;
    case Way::Byte:
      return OffsetOf(std::memchr(text.data() + from, find_[0], text.size() - from), text);
    case Way::Memmem:
      return OffsetOf(memmem(text.data() + from, text.size() - from, find_.data(), find_.size()), text);
    case Way::ExactFilter:
      return FindThroughFilter(text, from, false);
    case Way::FoldedFilter:
      return FindThroughFilter(text, from, true);
    case Way::KnuthMorrisPratt:
      break;
  }
  return FindFolded(text, from);
}

std::size_t TextFinder::FindThroughFilter(std::string_view text, std::size_t from, bool folded) const {
  return folded ? FindThroughFilterOf<true>(find_, text, from) : FindThroughFilterOf<false>(find_, text, from);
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
    const std::size_t hit = from < size ? OffsetOf(std::memchr(text.data() + from, first, size - from), text) : npos;
    return hit == npos ? size : hit;
  }
  while (from < size && FoldedAt(text, from) != first) ++from;
  return from;
}

std::size_t TextFinder::FindFolded(std::string_view text, std::size_t from) const {
  const std::size_t length = find_.size();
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
