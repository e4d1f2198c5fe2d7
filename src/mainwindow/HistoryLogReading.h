// How a line of the History Log file becomes a Log row again: the line is
// decoded (UTF-8, as the History Log is written; an older line that is not
// valid UTF-8 is read as MacRoman), and the padding the writer put into the
// first cell is taken out again.
#pragma once

#include <string>
#include <string_view>

namespace HistoryLogReading {

// The History Log's file name in the log folder.
inline constexpr const char* kFileName = "OptimizerLog";
// Above this many bytes the viewer warns before loading the file whole.
inline constexpr long long kLargeLogBytes = 10486000;

std::string DecodeLine(std::string_view bytes);

// What the notices about an empty History Log explain: how it fills.
std::string EmptyLogExplanation();

// The first cell of a line as the run logged it: a row line's first
// field without the blanks that pad it to the column's width (the writer
// puts them only before the TAB), any other line whole. Blanks inside a
// name stay as they are, so the row still finds its file.
std::string FirstCell(std::string_view line);

}  // namespace HistoryLogReading
