#pragma once

// Cutting one kind's blocks out of a page once its openings and closings
// have been found. Internal to the optimizers.
//
// The page is never marked and split again per block: the openings and
// closings are found in one scan each, and the new page and the store are
// built in one pass, exactly as marking every opening and closing with
// Chr(11) and joining the fields would build them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "optimizers/BlockKinds.h"
#include "platform/text/TextFinder.h"

namespace PrepareHandling {

// Offsets of a kind's openings and closings in a page, each left to right.
// An opening's offset is that of its searched text, lead included.
struct BlockMarks {
  std::vector<std::size_t> openings;
  std::vector<std::size_t> closings;
};

// A kind's delimiters and placeholder prefixes in one tag case and the
// finders of its openings and closings, built once: a page asks for them
// at every kind.
struct KindSearch {
  explicit KindSearch(const BlockKind& kind);

  Delimiters delimiters;
  std::string pagePrefix, storePrefix;
  Platform::TextFinder opening;
  Platform::TextFinder closing;
};

// Every opening and every closing of the kind. A closing that begins
// inside the first opening does not count: the mark written after the
// first block's body splits it.
BlockMarks FindMarks(std::string_view page, const KindSearch& search);

// Drops the closings that are not directly followed by CR.
void KeepClosingsBeforeLineEnds(BlockMarks& marks, std::string_view page, const Delimiters& delimiters);

// Sets the kind's count. When the openings and closings pair up (as many
// of each, at least one, alternating from an opening and not overlapping),
// sets its balance flag, fills its store and returns the page with a
// placeholder for each block. Otherwise sets GlobalThings::isCorrupt and
// returns the page with its openings and closings marked in place: tag
// names in the tag case, the first mark after the first opening's body and
// the closing mark for each closing.
std::string CutBlocks(std::string_view page, const BlockMarks& marks, const BlockKind& kind, const KindSearch& search);

}  // namespace PrepareHandling
