#include "platform/text/AnyTextFinder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/text/CaseFolding.h"
#include "platform/text/WideCompares.h"

namespace Platform {
namespace {

constexpr std::size_t kGroups = 8;

// The bytes of a text that can fold to `folded`, the byte of a folded
// search text: itself and, for a small letter, its capital, whichever
// byte stands before it.
std::array<unsigned char, 2> BytesFoldingTo(unsigned char folded, bool folds) {
  if (folds && folded >= 'a' && folded <= 'z') return {folded, static_cast<unsigned char>(folded - 0x20)};
  if (folds && folded >= 0xA0 && folded <= 0xBE && folded != 0xB7)
    return {folded, static_cast<unsigned char>(folded - 0x20)};
  return {folded, folded};
}

// The groups that may begin at `at`, read through the tables.
unsigned GroupsAt(const AnyTextFinder::FirstBytes& firstBytes, const char* at) {
  unsigned groups = 0xFF;
  for (std::size_t k = 0; k < firstBytes.count; ++k) {
    const auto byte = static_cast<unsigned char>(at[k]);
    groups &= firstBytes.byLow[k][byte & 0x0F] & firstBytes.byHigh[k][byte >> 4];
  }
  return groups;
}

#if defined(__x86_64__)

constexpr std::size_t kWidth = 32;

// For each of the 32 places from `at`, the groups that may begin there.
template <std::size_t kCount>
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i GroupsInBlock(const __m256i* byLow,
                                                                                    const __m256i* byHigh,
                                                                                    const char* at) {
  const __m256i lowHalf = _mm256_set1_epi8(0x0F);
  __m256i groups = _mm256_set1_epi8(static_cast<char>(0xFF));
  for (std::size_t k = 0; k < kCount; ++k) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + k));
    const __m256i low = _mm256_and_si256(bytes, lowHalf);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), lowHalf);
    groups = _mm256_and_si256(
        groups, _mm256_and_si256(_mm256_shuffle_epi8(byLow[k], low), _mm256_shuffle_epi8(byHigh[k], high)));
  }
  return groups;
}

// Asks `found` of the places of the block at `at` whose groups `may` holds,
// in order, but for those `skipped` leaves out.
template <class Found>
[[gnu::always_inline]] __attribute__((target("avx2"))) inline bool FoundInBlock(__m256i may, std::size_t at,
                                                                                std::uint32_t skipped, Found& found) {
  std::uint32_t places =
      ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(may, _mm256_setzero_si256()))) & ~skipped;
  if (places == 0) return false;
  alignas(32) unsigned char groups[kWidth];
  _mm256_store_si256(reinterpret_cast<__m256i*>(groups), may);
  for (; places != 0; places &= places - 1) {
    const auto place = static_cast<std::size_t>(std::countr_zero(places));
    if (found(at + place, groups[place])) return true;
  }
  return false;
}

// The places of `text` 32 at a time, two blocks at once while neither
// holds a place where a group may begin, which on most texts is most of
// them; the last ones in one block that ends at the last place, of which
// the places already read are left out. `found` is asked of each place
// where a group may begin, with its groups, in order. The tables are read
// once per walk, and the loop over a place's first bytes unrolled for
// their count. A text shorter than a block is read from a copy padded
// with zeros, of which only the places where its first bytes fit count.
// The text holds at least those bytes.
template <std::size_t kCount, class Found>
__attribute__((target("avx2"))) bool FoundInWideBlocks(const AnyTextFinder::FirstBytes& firstBytes,
                                                       std::string_view text, Found& found) {
  constexpr std::size_t kBlockSpan = kWidth + kCount - 1;  // the bytes a block reads
  __m256i byLow[kCount], byHigh[kCount];
  for (std::size_t k = 0; k < kCount; ++k) {
    byLow[k] =
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(firstBytes.byLow[k].data())));
    byHigh[k] =
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(firstBytes.byHigh[k].data())));
  }
  if (text.size() < kBlockSpan) {
    alignas(32) char padded[2 * kWidth] = {};
    std::memcpy(padded, text.data(), text.size());
    const std::size_t places = text.size() - kCount + 1;
    return FoundInBlock(GroupsInBlock<kCount>(byLow, byHigh, padded), 0, ~((std::uint32_t{1} << places) - 1), found);
  }
  const std::size_t lastBlock = text.size() - kBlockSpan;
  std::size_t at = 0;
  for (; at + kWidth <= lastBlock; at += 2 * kWidth) {
    const __m256i first = GroupsInBlock<kCount>(byLow, byHigh, text.data() + at);
    const __m256i second = GroupsInBlock<kCount>(byLow, byHigh, text.data() + at + kWidth);
    const __m256i either = _mm256_or_si256(first, second);
    if (_mm256_testz_si256(either, either) != 0) continue;
    if (FoundInBlock(first, at, 0, found) || FoundInBlock(second, at + kWidth, 0, found)) return true;
  }
  for (;; at += kWidth) {
    if (at > lastBlock) {
      if (at == lastBlock + kWidth) return false;
      return FoundInBlock(GroupsInBlock<kCount>(byLow, byHigh, text.data() + lastBlock), lastBlock,
                          (std::uint32_t{1} << (at - lastBlock)) - 1, found);
    }
    if (FoundInBlock(GroupsInBlock<kCount>(byLow, byHigh, text.data() + at), at, 0, found)) return true;
    if (at == lastBlock) return false;
  }
}

// The first and last bytes of a few search texts, for 32 places at once.
struct EndFilters {
  static constexpr std::size_t kMost = AnyTextFinder::kMostByEnds;
  std::size_t count;
  __m256i first[kMost], firstFold[kMost], last[kMost], lastFold[kMost];
  std::size_t lastOffset[kMost];
};

// A bit for each of the 32 places from `at` where a search text's first
// and last bytes stand.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline std::uint32_t EndsAt(const EndFilters& filters,
                                                                                   const char* at) {
  const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  __m256i any = _mm256_setzero_si256();
  for (std::size_t k = 0; k < filters.count; ++k) {
    const __m256i there = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + filters.lastOffset[k]));
    const __m256i firstPasses = _mm256_cmpeq_epi8(_mm256_or_si256(here, filters.firstFold[k]), filters.first[k]);
    const __m256i lastPasses = _mm256_cmpeq_epi8(_mm256_or_si256(there, filters.lastFold[k]), filters.last[k]);
    any = _mm256_or_si256(any, _mm256_and_si256(firstPasses, lastPasses));
  }
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(any));
}

// The places of `text` 32 at a time where a search text's ends stand,
// asked of `found` in order; the last ones, whose block would read past
// the text, in a copy padded with zeros, of which `found` is asked only
// the places where the shortest search text fits. The text holds the
// shortest one's length of bytes.
template <class Found>
__attribute__((target("avx2"))) bool FoundInEndBlocks(std::span<const AnyTextFinder::EndBytes> ends,
                                                      std::size_t shortest, std::size_t longest, std::string_view text,
                                                      Found& found) {
  EndFilters filters;
  filters.count = ends.size();
  for (std::size_t k = 0; k < ends.size(); ++k) {
    filters.first[k] = _mm256_set1_epi8(ends[k].first);
    filters.firstFold[k] = _mm256_set1_epi8(ends[k].firstFold);
    filters.last[k] = _mm256_set1_epi8(ends[k].last);
    filters.lastFold[k] = _mm256_set1_epi8(ends[k].lastFold);
    filters.lastOffset[k] = ends[k].lastOffset;
  }
  const auto foundAmong = [&found](std::uint32_t places, std::size_t at, std::size_t lastPlace) {
    for (; places != 0; places &= places - 1) {
      const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(places));
      if (place > lastPlace) return false;
      if (found(place)) return true;
    }
    return false;
  };
  const std::size_t lastPlace = text.size() - shortest;
  std::size_t at = 0;
  for (; at + kWidth + longest - 1 <= text.size(); at += kWidth)
    if (foundAmong(EndsAt(filters, text.data() + at), at, lastPlace)) return true;
  // Fewer than kWidth + longest - 1 bytes are left: two blocks of the copy
  // read them all.
  alignas(32) char padded[3 * kWidth] = {};
  std::memcpy(padded, text.data() + at, text.size() - at);
  for (std::size_t block = 0; at + block <= lastPlace; block += kWidth)
    if (foundAmong(EndsAt(filters, padded + block), at + block, lastPlace)) return true;
  return false;
}

#endif

// Whether a few search texts can be found by their ends: not too long, and
// with ASCII ends when folded (TextFinder's rule), which pass by "| 0x20".
bool FoundByEnds(std::string_view bytes, bool folds, std::size_t longest) {
  const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  return bytes.size() <= longest && (!folds || (ascii(bytes.front()) && ascii(bytes.back())));
}

AnyTextFinder::EndBytes EndsOf(std::string_view bytes, bool folds) {
  const auto fold = [folds](char c) { return static_cast<char>(folds && c >= 'a' && c <= 'z' ? 0x20 : 0); };
  return {bytes.front(), fold(bytes.front()), bytes.back(), fold(bytes.back()), bytes.size() - 1};
}

}  // namespace

AnyTextFinder::AnyTextFinder(std::span<const std::string_view> finds, CaseMode mode) {
  for (std::string_view find : finds) {
    if (find.empty()) continue;  // never found
    std::string bytes(find);
    // As in TextFinder: a search text with no byte that has another case
    // is found byte for byte.
    bool folds = mode == CaseMode::IgnoreCase && std::any_of(find.begin(), find.end(), [](char c) {
                   return HasOtherCase(static_cast<unsigned char>(c));
                 });
    if (folds) ChangeCaseOf<FoldCase>(bytes);
    const auto group = static_cast<unsigned char>(1U << (finds_.size() % kGroups));
    finds_.push_back({std::move(bytes), folds, group});
  }
  if (finds_.empty()) return;
  const auto [shortest, longest] = std::minmax_element(
      finds_.begin(), finds_.end(), [](const Find& a, const Find& b) { return a.bytes.size() < b.bytes.size(); });
  shortest_ = shortest->bytes.size();
  longest_ = longest->bytes.size();
  if (finds_.size() < kFewestForOneWalk) {
    for (std::string_view find : finds) oneByOne_.emplace_back(find, mode);
    const bool byEnds = HasWideCompares() && std::all_of(finds_.begin(), finds_.end(), [](const Find& find) {
                          return FoundByEnds(find.bytes, find.folds, kLongestByEnds);
                        });
    if (byEnds)
      for (const Find& find : finds_) ends_.push_back(EndsOf(find.bytes, find.folds));
    return;
  }
  firstBytes_.count = std::min<std::size_t>(shortest_, firstBytes_.byLow.size());
  for (const Find& find : finds_) {
    for (std::size_t k = 0; k < firstBytes_.count; ++k) {
      for (const unsigned char byte : BytesFoldingTo(static_cast<unsigned char>(find.bytes[k]), find.folds)) {
        firstBytes_.byLow[k][byte & 0x0F] |= find.group;
        firstBytes_.byHigh[k][byte >> 4] |= find.group;
      }
    }
  }
}

bool AnyTextFinder::FoundAt(std::string_view text, std::size_t at, unsigned groups) const {
  for (const Find& find : finds_) {
    if ((groups & find.group) == 0 || find.bytes.size() > text.size() - at) continue;
    if (!find.folds) {
      if (std::memcmp(text.data() + at, find.bytes.data(), find.bytes.size()) == 0) return true;
      continue;
    }
    bool same = true;
    for (std::size_t k = 0; k < find.bytes.size() && same; ++k) {
      const auto previous = at + k == 0 ? 0 : static_cast<unsigned char>(text[at + k - 1]);
      same = FoldCase(previous, static_cast<unsigned char>(text[at + k])) == static_cast<unsigned char>(find.bytes[k]);
    }
    if (same) return true;
  }
  return false;
}

bool AnyTextFinder::FoundIn(std::string_view text) const {
  if (!oneByOne_.empty() && (ends_.empty() || text.size() >= kShortestOneByOne)) {
    return std::any_of(oneByOne_.begin(), oneByOne_.end(), [text](const TextFinder& finder) {
      return finder.Length() <= text.size() && finder.FindIn(text) != TextFinder::npos;
    });
  }
  if (finds_.empty() || text.size() < shortest_) return false;
  auto found = [&](std::size_t at, unsigned groups) { return FoundAt(text, at, groups); };
#if defined(__x86_64__)
  if (!ends_.empty()) {
    auto foundAnyAt = [&](std::size_t at) { return FoundAt(text, at, 0xFF); };
    return FoundInEndBlocks(ends_, shortest_, longest_, text, foundAnyAt);
  }
  if (HasWideCompares()) {
    switch (firstBytes_.count) {
      case 1:
        return FoundInWideBlocks<1>(firstBytes_, text, found);
      case 2:
        return FoundInWideBlocks<2>(firstBytes_, text, found);
      default:
        return FoundInWideBlocks<3>(firstBytes_, text, found);
    }
  }
#endif
  for (std::size_t at = 0; at + firstBytes_.count <= text.size(); ++at) {
    const unsigned groups = GroupsAt(firstBytes_, text.data() + at);
    if (groups != 0 && found(at, groups)) return true;
  }
  return false;
}

}  // namespace Platform
