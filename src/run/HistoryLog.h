// The History Log: the file "OptimizerLog" in the log folder
// (GlobalThings::LogPath), to which every finished run with a Log of file
// rows appends one block, and the current-run log, the same rows as one
// text in MainWindow::printInfo and PrintField.
//
// A block: "- LOG  <date> - <time> -", an empty line (or the note that
// writing is switched off in the Preferences), one line per Log row (all
// of them, also after a stop or a failed file), an abort line after a stop
// or a failed file, 74 hyphens and " ". Every line ends
// with CR alone; strings are written as the bytes they hold (UTF-8). A row
// line is the first cell padded with blanks to the width of the widest
// first cell (counted in characters; status rows, which begin with "-", do
// not count), TAB, the second cell, TAB, the third.
#pragma once

#include "platform/text/Date.h"

#include <string>

namespace HistoryLog {

// The History Log step of a run's finish over the Log's first `rowCount`
// rows. A missing log folder is answered by the question that offers to
// make it again, and nothing is written for this run. A block that cannot
// be written in full throws std::runtime_error; a Log row is added and the
// stop flag cleared only once the block is written.
void AppendRun(const Platform::Date& completion, int rowCount);

// The number of characters of a UTF-8 text.
std::int64_t CharacterCount(const std::string& text);

}  // namespace HistoryLog
