// The Refresh/Sync Log: the report of the synchronise and refresh
// operations, kept in the main window's text pane CodeField across
// operations until the program quits. Text is only ever appended; every
// line ends in CR. A heading holds " LOG  " (a blank, LOG, two blanks),
// by which writers and readers tell that the pane holds a report.
#pragma once

#include "platform/text/Date.h"

#include <string>

namespace SyncLog {

// Whether the pane holds a report (a heading).
bool HoldsReport();

// The report's line of 68 "-".
extern const std::string kRule;

// The heading: the title (ending in two blanks), the start's short date,
// " - ", its long time, and an empty line. The heading and the closing
// lines put the caret at the end, which shows the newest lines.
void AppendHeading(const std::string& title, const Platform::Date& start);

// One entry: the lead text and the path, the first occurrence of the
// Optimizer Output folder's path (ignoring case) shown as "Optimizer
// Output/", a CR or LF inside a name shown as "\r" or "\n". Sets
// GlobalThings::writeToEventLog.
void AppendEntry(const std::string& lead, const std::string& path);

// An action that failed: "Could not " + the action, the path shown as
// AppendEntry shows it, and the system's reason in brackets. Sets
// GlobalThings::writeToEventLog.
void AppendFailure(const std::string& action, const std::string& path, int error);

// An entry naming an item of the web folder, shown from the folder that
// holds the web folder's own folder on (the path's leading components
// but the last three of GlobalThings::thisWebFolderPath left out, the
// first occurrence ignoring case). Sets GlobalThings::writeToEventLog.
void AppendWebFolderEntry(const std::string& lead, const std::string& path);

// A fixed line of an operation, ended by CR here. Sets
// GlobalThings::writeToEventLog.
void AppendLine(const std::string& line);

// The closing lines of a synchronise or refresh operation: the ATTENTION
// lines when files still need optimizing, "Aborted by user." after entries,
// or the "No actions were required" line, and the rule.
void AppendClosingLines(bool stopped);

// The block that follows the report when the files were optimized at once.
void AppendOptimizedAtOnce();

// Empties the pane when its text holds "<", "{" or "-rw", which the pane
// cannot show as a report.
void ClearWhenUnreadable();

}  // namespace SyncLog
