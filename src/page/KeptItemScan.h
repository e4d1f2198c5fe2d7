// The walk that several page passes make over a page: find the first item
// that begins with a literal, remove it or keep it, and go on to the next.
// A kept item has its literal marked so that the walk passes over it; the
// marks are turned back once the walk is done.
//
// The passes are specified as a loop that searches from the start of the
// page after every item. This walk gives the same text in one forward scan:
// it searches on from the last item, steps back only where a removal has
// joined two pieces of text (a literal may begin in the few bytes before
// the join), and marks what the loop would mark: the first unmarked
// occurrence of the mark literal, letter case ignored, which is the item's
// own unless an occurrence in other letter case that the item search does
// not see stands before it. A marked occurrence comes back in the pass's
// spelling of the literal. Only the walk's own marks are turned back; a
// character 11 of the page's own stays as it is.
#pragma once

#include "platform/text/TextFinder.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace OptimizeModule {

class ItemSearches;

// An item as the walk meets it: its bytes, and the byte before it in the
// text (-1 at the text's start).
struct ScanItem {
  std::string_view text;
  int before;
  // Whether the item holds `part`. An item kept because its end lies far
  // away is followed by the items that begin inside it and end where it
  // does; they share their searches, so the walk reads such a stretch once,
  // not once per item. `part` is a text written in the program, as are the
  // literals of a KeptItemScan: their finders are kept for later pages.
  bool Holds(std::string_view part, Platform::CaseMode mode = Platform::CaseMode::Exact) const;
  // The same for a finder kept for the whole run, which a pass that asks
  // about many parts builds once.
  bool Holds(const Platform::TextFinder& part) const;

  ItemSearches* searches;
  std::size_t start;  // the item's place in the text as it stands
};

struct KeptItemScan {
  std::string_view start;                                    // the literal an item begins with
  Platform::CaseMode startCase = Platform::CaseMode::Exact;  // for `start` and `end`
  std::string_view end;                                      // what ends an item
  std::size_t endFrom = 0;                                   // `end` is searched from the item's start + endFrom
  bool itemTakesEnd = true;                                  // the item runs through `end`, else up to it
  std::string_view mark;  // the mark literal, in the pass's spelling: `start` or its beginning
  std::function<bool(const ScanItem&)> removes;
  // Removed as well after each removal: its first occurrence in the text,
  // letter case ignored, wherever it stands.
  std::string_view alsoRemove{};
};

// An item whose end does not follow is kept.
std::string RunKeptItemScan(std::string text, const KeptItemScan& scan);

}  // namespace OptimizeModule
