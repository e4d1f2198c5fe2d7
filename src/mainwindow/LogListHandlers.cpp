// The Log list's events: its column layout, the selection that the View
// button and the viewer follow, copying and dragging a row as text, the
// heading click that sorts the file rows, and the contextual menu.
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "mainwindow/LogRowKinds.h"
#include "mainwindow/LogTextSize.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"
#include "platform/ui/Clipboard.h"

namespace {

using namespace LogRowKinds;

constexpr int kStopIcon = 2;
// Timer4 is set to this period and to fire once each time a row is copied.
constexpr int kCopiedNoticeMilliseconds = 3000;

// Only status lines and summary figures fail this test. A short or empty label passes, so callers
// also check the selection or the label's length.
bool NamesAFile(const std::string& label) { return !IsStatus(label) && !IsFigure(label); }

}  // namespace

// Right-aligns the bytes and percent columns with offsets of -1 and -3. The text size chosen in
// Preferences is applied when one is chosen; otherwise the layout's size stays.
void MainWindow::LogList_Open() {
  LogList.SetColumnAlignment(1, Platform::Alignment::Right);
  LogList.SetColumnAlignment(2, Platform::Alignment::Right);
  LogList.SetColumnAlignmentOffset(1, -1);
  LogList.SetColumnAlignmentOffset(2, -3);
  if (const std::optional<int> size = LogTextSize::Chosen()) LogList.SetTextSize(*size);
}

void MainWindow::LogList_Change() {
  LogList.SetHeading(0, "File");
  const int selected = LogList.ListIndex();
  // The flag is set only while this handler deselects a non-file row. Any Change raised meanwhile
  // then keeps the remembered row, so a double-click can still copy that summary row.
  if (!deselectingLogRow_) logRowSelectedLast_ = selected;
  LogItem = selected >= 0 ? LogList.Cell(selected, 0) : "";
  // Status, short and figure rows cannot be viewed. The row is deselected and View is disabled,
  // and the drop spot is enabled only while no work is alive.
  if (IsNonFile(LogItem)) {
    if (selected >= 0) {
      deselectingLogRow_ = true;
      LogList.SetSelected(selected, false);
      deselectingLogRow_ = false;
    }
    ViewButton.SetEnabled(false);
    // A run empties the Log: its drop spot stays disabled until the end.
    Hints.SetEnabled(!WorkIsAlive());
  } else {
    Hints.SetEnabled(false);
  }
  // For example, one selected row "index.html" enables View with the caption "View &Page". A row
  // "logo.png" gets "View &Image", because IsImage finds ".png".
  if (LogList.SelCount() == 1 && NamesAFile(LogItem)) ViewButton.SetEnabled(true);
  ViewButton.SetCaption(IsImage(LogItem) ? "View &Image" : "View &Page");
  LogItemOut = false;
  // A label of zero or one character stops here, with LogItemOut false and the heading left as
  // "File".
  if (Platform::Len(LogItem) <= 1) return;
  // A trailing "*" marks a file in the Optimizer Output folder. Other file rows name the web
  // folder by comparing savePath with OptimizerOutputPath.
  if (IsOutside(LogItem)) {
    LogItemOut = true;
    if (NamesAFile(LogItem)) LogList.SetHeading(0, "File (in Optimizer Output folder)");
  } else if (NamesAFile(LogItem)) {
    LogList.SetHeading(0, GlobalThings::savePath != GlobalThings::OptimizerOutputPath
                              ? "File (in original web folder)"
                              : "File (in duplicate web folder)");
  }
}

void MainWindow::LogList_DoubleClick() {
  // With nothing selected, the row selected last is used. A remembered index that is no longer
  // below ListCount gives row -1.
  const int row = LogList.ListIndex() >= 0 ? LogList.ListIndex()
                  : logRowSelectedLast_ < LogList.ListCount() ? logRowSelectedLast_
                                                              : -1;
  const std::string label = row >= 0 ? LogList.Cell(row, 0) : "";
  const std::string saved = row >= 0 ? Platform::Trim(LogList.Cell(row, 1)) : "";
  const std::string percent = row >= 0 ? Platform::Trim(LogList.Cell(row, 2)) : "";
  // For example, a total row with cells "12,345" and "17" copies "Total Bytes Saved:
  // 12,345\rPercentage Saved:  17%". Rows beginning "Orig." copy nothing.
  if (BeginsWith(label, "Original Total")) {
    Platform::Clipboard::SetText("Total Bytes Saved:  " + saved + "\rPercentage Saved:  " + percent + "%");
  } else if (BeginsWith(label, "Average load")) {
    Platform::Clipboard::SetText(label);
  } else if (!BeginsWith(label, "Orig.")) {
    Platform::Clipboard::SetText("File:  " + label + "\rBytes Saved:  " + saved + "\rPercentage Saved:  " + percent +
                                 "%");
  }
  // The notice is shown whatever was copied.
  LogLineCopied.SetVisible(true);
  Timer4.SetPeriod(kCopiedNoticeMilliseconds);
  Timer4.SetMode(Platform::TimerMode::Single);
}

bool MainWindow::LogList_DragRow(Platform::ListBox::DragItem& drag, int /*row*/) {
  const int last = LogList.ListCount() - 1;
  // The width starts at row 0's length, even when row 0 is a status line. After that, only longer
  // non-status labels widen it.
  std::int64_t width = last >= 0 ? Platform::Len(LogList.Cell(0, 0)) : 0;
  for (int row = 0; row <= last; ++row) {
    const std::string label = LogList.Cell(row, 0);
    if (!IsStatus(label) && Platform::Len(label) > width) width = Platform::Len(label);
    Platform::Thread::Yield();
  }
  const int selected = LogList.ListIndex();
  // With no selected row, false is returned and no text is set.
  if (selected < 0) return false;
  const std::string label = LogList.Cell(selected, 0);
  // Pads the label to the widest label plus four spaces. For example, widest 20 and label 12 give
  // 12 blanks. A negative count is clamped to 0.
  const std::int64_t blanks = width - Platform::Len(label) + 4;
  drag.text = label + std::string(blanks > 0 ? static_cast<std::size_t>(blanks) : 0, ' ') +
              LogList.Cell(selected, 1) + "   " + LogList.Cell(selected, 2);
  return true;
}

bool MainWindow::LogList_HeaderPressed(int /*column*/) {
  // The History Log is not sorted; the message is shown and true is returned. On the other path,
  // non-file rows are removed and false is returned.
  if (HistoryLogVisible) {
    MessageModule::Message("There is no point in sorting the whole History Log.", "", "Cancel", kStopIcon);
    return true;
  }
  // Rows a run appends meanwhile come after the last row seen here.
  for (int row = LogList.ListCount() - 1; row >= 0; --row) {
    // Walking downward keeps the indices still to be visited valid after each RemoveRow.
    if (IsNonFile(LogList.Cell(row, 0))) LogList.RemoveRow(row);
    Platform::Thread::Yield();
  }
  return false;
}

bool MainWindow::LogList_SortColumn(int /*column*/) {
  // With LogSorting off, the handler answers true and does not scroll. Otherwise the list goes
  // back to its first row.
  if (!LogSorting) return true;
  LogList.SetScrollPosition(0);
  return false;
}

bool MainWindow::LogList_ConstructContextualMenu(Platform::MenuItem& base, int /*x*/, int /*y*/) {
  // The menu appears only for a single selected file row. Its caption is one of the two that
  // LogList_ContextualMenuAction checks.
  if (LogList.SelCount() != 1 || !NamesAFile(LogItem)) return false;
  const char* caption = IsImage(LogItem) ? "View Image" : "View Page";
  // Enabled: no enabling pass runs for a contextual menu.
  base.Append(caption, caption, {}, true);
  return true;
}

bool MainWindow::LogList_ContextualMenuAction(Platform::MenuItem& hitItem) {
  // Choosing the item pushes the View button, so viewing follows the same path as the button.
  if (hitItem.Caption() == "View Page" || hitItem.Caption() == "View Image") ViewButton.Push();
  return false;
}
