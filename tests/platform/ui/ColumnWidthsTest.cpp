// Column widths as the layouts write them, worked out for a list's width.
#include "platform/ui/ColumnWidths.h"

#include <gtest/gtest.h>

using Platform::ColumnWidthsInPixels;
using Widths = std::vector<int>;

TEST(ColumnWidthsInPixels, ReadsSharesPixelsAndParts) {
  struct Case {
    const char* name;
    std::string widths;
    int columns;
    int listWidth;
    Widths expected;
  };
  // Fixed pixels come first, percentages are shares of the list width, and what is left goes to
  // "*" parts by weight. "2*,*" on 300 gives 200 and 100. Columns without an entry, and unreadable
  // entries, each take one part. Fixed widths beyond the list leave the parts 0; they do not go
  // negative.
  const Case cases[] = {
      {"shares meet the width exactly", "80%,14%,6%", 3, 575, {460, 81, 34}},
      {"pixels and what is left", "*,80,80", 3, 400, {240, 80, 80}},
      {"weighted parts", "2*,*", 2, 300, {200, 100}},
      {"empty: equal shares", "", 3, 300, {100, 100, 100}},
      {"columns without an entry share what is left", "100", 3, 300, {100, 100, 100}},
      {"blanks around entries", " 60% , 20% ,20%", 3, 200, {120, 40, 40}},
      {"an unreadable entry takes one part", "50,abc", 2, 150, {50, 100}},
      {"fixed widths wider than the list leave parts nothing", "200,*", 2, 150, {200, 0}},
      {"extra entries are ignored", "10,20,30", 2, 100, {10, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColumnWidthsInPixels(c.widths, c.columns, c.listWidth), c.expected) << c.name;
  }
}
