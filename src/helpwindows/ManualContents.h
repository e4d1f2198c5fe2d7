// The manual window's contents list: twelve labels, one per 14-pixel line,
// each with the anchor that marks its target in the manual text. A
// heading's anchor is its words and the TAB after them; a paragraph's is
// its opening words and the character after them. The anchor's last
// character is never selected.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ManualContents {

struct Entry {
  std::string_view label;
  std::string_view anchor;
};

constexpr int kLineHeight = 14;
constexpr int kEntryCount = 12;

extern const std::array<Entry, kEntryCount> kEntries;

// The labels as the list shows them, each line ended by CR.
std::string ListText();

// The label whose band holds `y`, a distance from the list's top edge:
// label k (1 to 12) owns 14k - 13 to 14k. 0 outside the twelve bands.
int LabelAt(int y);

}  // namespace ManualContents
