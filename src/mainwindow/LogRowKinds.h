// What a Log row is, judged by its label (column 0), letter case ignored:
// the Log list's handlers treat file rows, summary figures and status lines
// apart by these tests.
#pragma once

#include <string_view>

namespace LogRowKinds {

// The label begins with `prefix`, letter case ignored.
bool BeginsWith(std::string_view label, std::string_view prefix);
// Begins with "-": a status line such as "- Aborted by user -".
bool IsStatus(std::string_view label);
// Shorter than two characters, such as the empty rows of the summary.
bool IsShort(std::string_view label);
// The totals and the speed figure of the summary.
bool IsFigure(std::string_view label);
// A status, short or figure row: a row that names no file.
bool IsNonFile(std::string_view label);
// Names a JPEG or PNG image.
bool IsImage(std::string_view label);
// A file outside the web folder: longer than one character, ending in "*".
bool IsOutside(std::string_view label);

}  // namespace LogRowKinds
