// A list box's column widths as the layouts write them: comma-separated
// entries, one per column, each a number of pixels ("80"), a share of the
// list's width ("14%") or a part of what the other columns leave ("*",
// "2*"). Columns without an entry, and entries that cannot be read, take
// one part each. Widths are worked out again whenever the list is resized.
#pragma once

#include <string>
#include <vector>

namespace Platform {

std::vector<int> ColumnWidthsInPixels(const std::string& widths, int columnCount, int listWidth);

}  // namespace Platform
