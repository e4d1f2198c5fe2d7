#include "duplicate/SyncLog.h"

#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"

#include <cstring>
#include <vector>

namespace SyncLog {
namespace {

constexpr const char* kHeadingMark = " LOG  ";

Platform::EditField& Pane() { return MainWindow::instance().CodeField; }

// Appending costs the length of the new text, not of the report so far.
void Append(const std::string& text) { Pane().AppendText(text); }

// The caret at the end brings the newest report into view, wherever the
// user left the caret or the scroll.
void ShowEnd() { Pane().SetSelStart(Platform::Len(Pane().Text())); }

// A line break inside a name would split the entry into lines of its own.
std::string EscapeLineBreaks(const std::string& path) {
  return Platform::ReplaceAllB(Platform::ReplaceAllB(path, "\r", "\\r"), "\n", "\\n");
}

// The leading components of the web folder's path that its entries leave
// out: all but the last three fields ("/a/b/Sites/shop/" keeps
// "Sites/shop/"), nothing for a path of three fields or fewer.
std::string DisplayPrefix() {
  const std::string& path = GlobalThings::thisWebFolderPath;
  const std::string& sep = GlobalThings::sep;
  const std::vector<std::string> fields = Platform::SplitB(path, sep);
  std::string prefix;
  for (std::size_t field = 0; field + 3 < fields.size(); ++field) prefix += fields[field] + sep;
  return prefix;
}

}  // namespace

const std::string kRule(68, '-');

bool HoldsReport() { return Platform::InStrB(Pane().Text(), kHeadingMark) > 0; }

void AppendHeading(const std::string& title, const Platform::Date& start) {
  const std::string& brk = GlobalThings::brk;
  Append(title + start.ShortDate() + " - " + start.LongTime() + brk + brk);
  ShowEnd();
}

void AppendEntry(const std::string& lead, const std::string& path) {
  const std::string shown = Platform::Replace(EscapeLineBreaks(path), GlobalThings::OptimizerOutputPath,
                                              "Optimizer Output" + GlobalThings::sep);
  AppendLine(lead + shown);
}

void AppendFailure(const std::string& action, const std::string& path, int error) {
  AppendEntry("Could not " + action, path + " (" + std::strerror(error) + ")");
}

void AppendWebFolderEntry(const std::string& lead, const std::string& path) {
  const std::string prefix = DisplayPrefix();
  AppendLine(lead + EscapeLineBreaks(prefix.empty() ? path : Platform::Replace(path, prefix, "")));
}

void AppendLine(const std::string& line) {
  GlobalThings::writeToEventLog = true;
  Append(line + GlobalThings::brk);
}

void AppendClosingLines(bool stopped) {
  const std::string& brk = GlobalThings::brk;
  if (GlobalThings::needsOptimizing) {
    Append(" " + brk + brk + "ATTENTION: Files indicated as to be optimized yet should be optimized now," + brk +
           "by selecting 'Entire Web Folder' and 'Smart Handling' in Date + Time mode." + brk);
  }
  if (GlobalThings::writeToEventLog) {
    GlobalThings::writeToEventLog = false;
    if (stopped) Append(" " + brk + "Aborted by user." + brk);
  } else if (HoldsReport()) {
    Append(" " + brk + (stopped ? "Aborted by user. No actions were required so far." : "No actions were required.") +
           brk);
  }
  if (!Pane().Text().empty()) Append(" " + brk + kRule + brk);
  ShowEnd();
}

void AppendOptimizedAtOnce() {
  const std::string& brk = GlobalThings::brk;
  Append(" " + brk + "ATTENTION: Files that needed to be optimized have been optimized right away." + brk + kRule +
         brk);
}

void ClearWhenUnreadable() {
  const std::string text = Pane().Text();
  for (const char* mark : {"<", "{", "-rw"}) {
    if (Platform::InStrB(text, mark) > 0) {
      Pane().SetText("");
      return;
    }
  }
}

}  // namespace SyncLog
