/*
 * Holds the twelve contents entries in list order, turns their labels into the list's text and
 * maps a click height to a label.
 */
#include "helpwindows/ManualContents.h"

namespace ManualContents {

const std::array<Entry, kEntryCount> kEntries = {{
    {"Introduction", "Quillmere makes your web pages load faster "},
    {"Smart Handling", "Smart Handling\t"},
    {"About Optimizing", "About Optimizing\t"},
    {"Optimizing Images", "Optimizing Images\t"},
    {"What is Removed?", "Quillmere removes "},
    {"Removing Comments", "Comments in HTML code,"},
    {"The Log", "The Log\t"},
    {"Configure Menu", "The Configure Menu\t"},
    {"Manage Menu", "The Manage Menu\t"},
    // The heading reads "Button"; the search ignores letter case.
    {"View Page button", "The View Page button\t"},
    {"Preferences", "Preferences\t"},
    {"Drag and Drop", "Dropping Files or Folders\t"},
}};

// Every label is followed by CR, so the text ends with one.
std::string ListText() {
  std::string text;
  for (const Entry& entry : kEntries) {
    text += entry.label;
    text += '\r';
  }
  return text;
}

// Worked: y 14 gives (14 + 13) / 14 = 1, y 15 gives 28 / 14 = 2, y 168 gives 181 / 14 = 12, and y
// 0 or 169 gives 0.
int LabelAt(int y) {
  if (y < 1 || y > kLineHeight * kEntryCount) return 0;
  return (y + kLineHeight - 1) / kLineHeight;
}

}  // namespace ManualContents
