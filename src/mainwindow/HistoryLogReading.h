// How a line of the History Log file becomes a Log row again: the line is
// decoded (UTF-8, as the History Log is written; an older line that is not
// valid UTF-8 is read as MacRoman), and the padding the writer put into the
// first cell is mostly taken out again.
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

// Runs of seven blanks go, then of six, and so on down to two; a run of
// L blanks leaves one blank exactly when L leaves 1 divided by 7. Then
// "Total Bytes Saved" gets two blanks in front and "LOG" two after, the
// two texts the writer spaces that way.
std::string FirstCell(std::string_view firstField);

}  // namespace HistoryLogReading
