/*
 * Turns the Log list box's rows into one History Log block for the log file, and into the
 * current-run text the window prints. AppendRun first measures the widest counted first cell. It
 * then walks the rows once, moving the progress bar and building the block and the print text side
 * by side, and afterwards puts the status text and the bar back. The block is appended through the
 * platform's file work, and an abort row reaches the Log only after that call returns. Each row
 * step yields the thread.
 */
#include "run/HistoryLog.h"

#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/LogFolder.h"
#include "core/MainWindowShared.h"
#include "platform/files/TextOutputStream.h"
#include "platform/runtime/FileWork.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/EditField.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StaticText.h"
#include "settings/FileNameTests.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <stdexcept>

namespace HistoryLog {
namespace {

constexpr const char* kLogFileName = "OptimizerLog";
constexpr int kEndOfList = 50000;

template <class T>
T& MainControl(const std::string& name) {
  return Platform::ControlOf<T>("MainWindow", name);
}

bool IsStatusRow(const std::string& firstCell) { return Platform::Left(firstCell, 1) == "-"; }

// The width of the first column: the widest counted first cell of rows 0
// to lastCounted.
std::int64_t FirstColumnWidth(const Platform::ListBox& log, int lastCounted) {
  std::int64_t width = log.ListCount() > 0 ? CharacterCount(log.Cell(0, 0)) : 0;
  for (int row = 0; row <= lastCounted; ++row) {
    const std::string first = log.Cell(row, 0);
    if (!IsStatusRow(first)) width = std::max(width, CharacterCount(first));
    Platform::Thread::Yield();
  }
  return width;
}

std::string RowLine(const Platform::ListBox& log, int row, std::int64_t width) {
  const std::string first = log.Cell(row, 0);
  // Padding is clamped at zero, so a first cell wider than width keeps its full text; width 12 and
  // "index.html" (10 characters) give two blanks before the TAB.
  const std::int64_t padding = width - CharacterCount(first);
  return first + std::string(static_cast<std::size_t>(std::max<std::int64_t>(padding, 0)), ' ') + "\t" +
         log.Cell(row, 1) + "\t" + log.Cell(row, 2);
}

// The log folder is gone: the user may have it made again, for the next run.
void OfferNewLogFolder() {
  if (ConfirmModule::Confirm(
          "Could not append the current Log to the History Log. Do you want to create a new History Log folder?", "",
          "Create", "Cancel", 0)) {
    GlobalThings::UseLogFolder();
  }
}

void Append(Platform::FolderItem& file, const std::string& block) {
  const auto stream = Platform::TextOutputStream::Append(file);
  // A failed open or close throws std::runtime_error, and the creator code is set only after a
  // successful close.
  if (!stream) throw std::runtime_error("the History Log cannot be opened");
  stream->Write(block);
  if (!stream->Close()) throw std::runtime_error("the History Log could not be written");
  file.SetMacCreator("ttxt");
}

// The abort row the Log and the block end with.
void ShowAbort(Platform::ListBox& log, const std::string& row) {
  log.AddRow(row);
  log.SetCellBold(log.LastIndex(), 0, true);
  if (PrefsSettings::IsOn("LiveScroll")) log.SetScrollPosition(kEndOfList);
  MainControl<Platform::StaticText>("CurrentProcessString").SetText("Aborted");
}

}  // namespace

std::int64_t CharacterCount(const std::string& text) {
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "é", the bytes C3 A9, counts
  // as one.
  return std::count_if(text.begin(), text.end(),
                       [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

void AppendRun(const Platform::Date& completion, int rowCount) {
  const Platform::FolderItemPtr file = Platform::FolderItem::FromPath(GlobalThings::LogPath + kLogFileName);
  // A null file ends the step before any row is read, so neither the block nor printInfo is
  // written for this run.
  if (!file) return OfferNewLogFolder();

  MainWindowShared& window = MainWindowShared::Live();
  Platform::ListBox& log = MainControl<Platform::ListBox>("LogList");
  const std::string& cr = GlobalThings::brk;
  const bool writesRows = PrefsSettings::IsOn("WriteToHistoryLog");
  // With writing switched off, the block still gets its header, the note in place of the empty
  // line, any abort row and the closing separator, but no row lines.
  std::string block =
      "- LOG  " + completion.ShortDate() + " - " + completion.LongTime() + " -" + cr +
      (writesRows ? std::string()
                  : "Writing data has been cancelled under the Miscellaneous tab in " + GlobalThings::Prefs()) +
      cr;

  // Every row of the Log is written, also after a stop or a failed file:
  // the abort row follows them.
  const bool stopped = window.StopButtonPressed;
  // The bar's maximum is this last index, so the bar is full on the last row.
  const int lastWritten = rowCount - 1;
  const std::int64_t width = FirstColumnWidth(log, lastWritten);

  auto& status = MainControl<Platform::StaticText>("CurrentProcessString");
  auto& bar = MainControl<Platform::ProgressBar>("ProgressBar1");
  const std::string remembered = status.Text();
  MainControl<Platform::StaticText>("FilesProcessingNumber").SetText("");
  MainControl<Platform::StaticText>("FilesTotalNumber").SetText("");
  MainControl<Platform::StaticText>("van").SetVisible(false);
  status.SetText(writesRows ? "Writing data to the History Log - please wait" : "Collecting data - please wait");
  bar.SetMaximum(lastWritten);

  std::string currentRun;
  for (int row = 0; row <= lastWritten; ++row) {
    bar.SetValue(row);
    const std::string line = RowLine(log, row, width);
    if (writesRows) block += line + cr;
    // Lines of the print text are joined by CR with none after the last, unlike the block, where
    // every line ends in CR.
    currentRun += (row > 0 ? cr : std::string()) + line;
    Platform::Thread::Yield();
  }
  window.printInfo = currentRun;
  MainControl<Platform::EditField>("PrintField").SetText(currentRun);
  status.SetText(remembered);
  bar.SetValue(0);
  bar.SetMaximum(1);

  // The stop flag was read before the row loop's yields, so a Stop pressed while rows are written
  // does not mark this block; a user stop wins over a program abort.
  const std::string abortRow =
      stopped ? "- Aborted by user -" : (window.SaveOptFileError ? "- Aborted by program -" : std::string());
  if (!abortRow.empty()) block += abortRow + cr;
  // The block closes with 74 hyphens and a line holding one blank.
  block += std::string(74, '-') + cr + " " + cr;
  // The run's last file work: off the window's thread while the disk is slow.
  Platform::RunFileWork(static_cast<std::int64_t>(block.size()), [&file, &block] { Append(*file, block); });

  if (abortRow.empty()) return;
  // Only a user stop clears its flag here; SaveOptFileError is left as it is.
  if (stopped) window.StopButtonPressed = false;
  ShowAbort(log, abortRow);
}

}  // namespace HistoryLog
