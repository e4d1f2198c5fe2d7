// HideButton switches the Log area between its panes: the Log list with the
// current run's Log or the History Log, and the report pane with the last
// Refresh/Sync Log. The caption tells what is shown and what a press does.
// RefreshLog rebuilds the current run's Log from its text.
#include "core/GlobalThings.h"
#include "core/RunControls.h"
#include "mainwindow/LogPaneCaptions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

namespace {

using namespace LogPaneCaptions;

// Any shorter list shows its last rows when scrolled this far.
constexpr int kScrollToEnd = 50000;

bool CaptionIs(const Platform::PushButton& button, const char* caption) {
  return Platform::SameText(button.Caption(), caption);
}

}  // namespace

// The window opens with the Log list shown and no History Log: the caption
// and disabled state stay as the layout made them.
void MainWindow::HideButton_Open() {}

void MainWindow::HideButton_Action() {
  if (CaptionIs(HideButton, kHideHistoryLog)) {
    Hints.SetText(MainWindowLayout::kDropSpotHint);
    HistoryLogVisible = false;
    if (!printInfo.empty()) {
      ShowPane(HideButton, kShowCurrentLog);
    } else {
      ShowNoPane(HideButton);
    }
    HistoryLogButton.SetEnabled(true);
    ViewButton.SetEnabled(false);
    Hints.SetEnabled(true);
    LogList.DeleteAllRows();
  } else if (CaptionIs(HideButton, kHideCurrentLog)) {
    Hints.SetText(MainWindowLayout::kDropSpotHint);
    ShowPane(HideButton, kShowCurrentLog);
    HistoryLogButton.SetEnabled(true);
    ViewButton.SetEnabled(false);
    Hints.SetEnabled(true);
    LogList.DeleteAllRows();
  } else if (CaptionIs(HideButton, kHideSyncLog) || CaptionIs(HideButton, kHideRefreshLog)) {
    CodeField.SetVisible(false);
    // Save Current Log saves the run's Log again, not the report.
    PrintField.SetText(printInfo);
    if (LogList.ListCount() == 0) RefreshLog();
    LogList.SetVisible(true);
    if (LogList.SelCount() > 0) SetViewButtonsEnabled();
    if (LogList.ListCount() > 0) {
      if (HistoryLogVisible) {
        ShowPane(HideButton, kHideHistoryLog);
      } else if (!printInfo.empty()) {
        ShowPane(HideButton, kHideCurrentLog);
      }
    } else {
      ShowNoPane(HideButton);
    }
  } else if (CaptionIs(HideButton, kShowCurrentLog)) {
    CurrentProcess.SetText("Process:");
    CurrentProcessString.SetText("Retrieving your current log...");
    ShowPane(HideButton, kHideCurrentLog);
    Hints.SetEnabled(true);
    LogList.SetVisible(true);
    Hints.SetText(MainWindowLayout::kViewHint);
    if (LogList.ListCount() == 0) RefreshLog();
    CurrentProcess.SetText("Status:");
    if (LogList.SelCount() > 0) SetViewButtonsEnabled();
    if (PrefsSettings::IsOn("LiveScroll")) LogList.SetScrollPosition(kScrollToEnd);
  }
  CurrentProcessString.SetText("");
  GlobalThings::savePath = savedSavePath;
  if (LogList.Visible()) {
    LogList.SetVisible(false);
    LogList.SetVisible(true);
  }
}

bool MainWindow::_ExtraShowUpdateSyncLog_Action() {
  CodeField.SetVisible(true);
  // Also after a refresh report: the command always names the Sync Log.
  ShowPane(HideButton, kHideSyncLog);
  return false;
}

void MainWindow::RefreshLog() {
  const std::vector<std::string> lines = Platform::SplitB(printInfo, "\r");
  ProgressBar1.SetMaximum(static_cast<int>(lines.size()));
  GlobalThings::DisableControls();
  LogList.DeleteAllRows();
  int number = 0;
  for (const std::string& untrimmed : lines) {
    ProgressBar1.SetValue(++number);
    const std::string line = Platform::Trim(untrimmed);
    LogList.AddRow(Platform::Trim(Platform::NthFieldB(line, "\t", 1)));
    LogList.SetCell(LogList.LastIndex(), 1, Platform::NthFieldB(line, "\t", 2));
    const std::string percent = Platform::NthFieldB(line, "\t", 3);
    if (!percent.empty()) LogList.SetCell(LogList.LastIndex(), 2, percent);
    Platform::Application::DoEvents();
    Platform::Thread::Yield();
  }
  ProgressBar1.SetMaximum(1);
  ProgressBar1.SetValue(0);
  GlobalThings::EnableControls();
}
