#pragma once

// Whether a text holds any of several search texts, learnt in one walk over
// it, for a pass that only needs to know whether to look further.
//
// The walk reads the first bytes (up to three, as many as the shortest
// search text has) of every place through two small tables per byte, one
// for its low half and one for its high half, which give the groups of
// search texts (up to eight) that may begin there; 32 places at a time on
// processors with AVX2. Where a group may begin, its search texts are
// compared as TextFinder would find them, letter case ignored as
// CaseFolding.h says, so the answer is the one the searches one by one
// give, at the cost of one walk however many texts are asked for. A few
// search texts are searched one by one instead, or in a short text found
// where their first and last bytes stand, in one walk too.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFinder.h"

namespace Platform {

class AnyTextFinder {
 public:
  AnyTextFinder(std::span<const std::string_view> finds, CaseMode mode);

  bool FoundIn(std::string_view text) const;

  // For a few search texts, each one's first and last bytes, as a place
  // of the text passes them: a byte `b` passes `byte` when
  // (b | fold) == byte, fold 0x20 for an ASCII letter whose case is
  // ignored, else 0.
  struct EndBytes {
    char first, firstFold, last, lastFold;
    std::size_t lastOffset;
  };
  // At most this many search texts are found by their ends.
  static constexpr std::size_t kMostByEnds = 3;

  // The groups' tables for the first bytes of a place: for byte k of the
  // place, the groups whose search texts may have that byte there, by the
  // byte's low half and by its high half.
  struct FirstBytes {
    std::size_t count = 0;
    alignas(16) std::array<std::array<unsigned char, 16>, 3> byLow{}, byHigh{};
  };

 private:
  struct Find {
    std::string bytes;  // folded when case is ignored
    bool folds;
    unsigned char group;  // one bit
  };

  bool FoundAt(std::string_view text, std::size_t at, unsigned groups) const;

  // A few search texts cost less found by their own first and last bytes
  // than by the walk's tables: fewer than this, searched one by one. In a
  // short text, where a search's set-up costs more than its bytes, they
  // are found in one walk over the places where their ends stand instead,
  // when each is up to kLongestByEnds bytes long and has ASCII ends if its
  // case is ignored.
  static constexpr std::size_t kFewestForOneWalk = kMostByEnds + 1;
  static constexpr std::size_t kLongestByEnds = 32;
  static constexpr std::size_t kShortestOneByOne = 128;

  std::vector<TextFinder> oneByOne_;
  std::vector<Find> finds_;
  std::vector<EndBytes> ends_;
  std::size_t shortest_ = 0, longest_ = 0;
  FirstBytes firstBytes_;
};

}  // namespace Platform
