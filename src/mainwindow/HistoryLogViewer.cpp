// The History Log button shows the record of all past runs in the Log list,
// in the place of the current run's rows. The file is only read here.
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "mainwindow/HistoryLogReading.h"
#include "mainwindow/LogPaneCaptions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "platform/files/FolderItem.h"
#include "platform/files/TextInputStream.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Fields.h"

namespace {

constexpr int kNoteIcon = 0;
// Scrolled this far, the list shows its end: the newest block.
constexpr int kScrollToEnd = 1000000;

void ShowEmptyNotice() {
  MessageModule::Message("The Optimizer Log is empty.", HistoryLogReading::EmptyLogExplanation(), "OK", kNoteIcon);
}

}  // namespace

void MainWindow::HistoryLogButton_Action() {
  CheckTextLogCodeField();
  const Platform::FolderItemPtr file =
      Platform::FolderItem::FromPath(GlobalThings::LogPath + HistoryLogReading::kFileName);
  std::unique_ptr<Platform::TextInputStream> stream;
  if (file != nullptr && file->Exists() && file->Length() > 0) {
    if (file->Length() > HistoryLogReading::kLargeLogBytes) {
      MessageModule::Message(std::string("The file ") + HistoryLogReading::kFileName +
                                 " has grown to more than 10 MB. It is recommended that you clear it soon.",
                             "Choose 'Save and/or Clear History Log' from the File Menu.", "", kNoteIcon);
    }
    stream = Platform::TextInputStream::Open(*file);
  }
  if (stream == nullptr) {
    // Missing, empty, or not readable: nothing to show.
    ShowEmptyNotice();
    HistoryLogButton.SetEnabled(false);
    return;
  }
  stream->SetDelimiter("\r");
  LogList.DeleteAllRows();
  while (!stream->AtEnd()) {
    const std::string line = HistoryLogReading::DecodeLine(stream->ReadLine());
    LogList.AddRow(HistoryLogReading::FirstCell(line));
    LogList.SetCell(LogList.LastIndex(), 1, Platform::NthFieldB(line, "\t", 2));
    const std::string percent = Platform::NthFieldB(line, "\t", 3);
    if (!percent.empty()) LogList.SetCell(LogList.LastIndex(), 2, percent);
    Platform::Thread::Yield();
  }
  stream->Close();
  LogList.SetScrollPosition(kScrollToEnd);
  LogPaneCaptions::ShowPane(HideButton, LogPaneCaptions::kHideHistoryLog);
  GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
  HistoryLogVisible = true;
  if (LogList.ListCount() > 0) Hints.SetText(MainWindowLayout::kViewHint);
  HistoryLogButton.SetEnabled(false);
}
