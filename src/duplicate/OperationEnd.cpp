// The end of every operation: the idle state, the report's closing lines,
// the offer to optimize the web files a synchronise operation found out of
// date, and the reset of the request flags. An optimizing run the offer
// starts is held by the one-worker guard until this operation's body has
// returned, so the resets here come before that run's first work.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/OutputSync.h"
#include "core/RunControls.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/SyncLog.h"
#include "mainwindow/MainWindow.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"
#include "settings/PrefsSettings.h"
#include "settings/SettingsCatalogue.h"

namespace {

constexpr const char* kNoPane = "Hide/Show";

// Turning a mode's radio button on runs its handler, which shows the mode
// in the main window.
void SelectDateMode(const std::string& buttonName) {
  Platform::ControlOf<Platform::RadioButton>(SettingsCatalogue::kPrefsWindow, buttonName).SetValue(true);
}

}  // namespace

void DupWebFolderThread::End(Operation operation) {
  GlobalThings::SyncOptimizerOutput();
  MainWindow& window = MainWindow::instance();
  const bool stopped = window.StopButtonPressed;
  window.van.SetVisible(false);
  window.StopProcessButton.SetEnabled(false);
  window.CurrentProcess.SetText("Status:");
  window.CurrentProcess.SetVisible(true);
  window.CurrentProcessString.SetText(stopped ? "Aborted" : "Finished");
  window.FilesProcessingNumber.SetText("");
  window.FilesTotalNumber.SetText("");
  window.ProgressBar1.SetValue(0);
  window.ProgressBar1.SetMaximum(1);
  if (operation == Operation::Synchronise) window.HideButton.SetCaption("Hi&de Sync Log");
  if (operation == Operation::Refresh) window.HideButton.SetCaption("Hi&de Refresh Log");
  if (operation != Operation::DuplicateCheck) window.HideButton.SetEnabled(true);
  GlobalThings::IsProcessing = false;
  GlobalThings::EnableControls();
  GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
  if (operation != Operation::DuplicateCheck) SyncLog::AppendClosingLines(stopped);
  if (PrefsSettings::IsOn("LiveScroll")) window.LogList.SetScrollPosition(50000);
  window.PrintField.SetText(window.CodeField.Text());
  window.StopButtonPressed = false;
  GlobalThings::ExtraCancelButton = false;
  if (GlobalThings::needsOptimizing) OfferToOptimize();
  if (!GlobalThings::isDupSmartHandling && operation == Operation::Synchronise) RestoreSmartHandlingMode();
  window.SyncDupWebFolder = false;
  window.RefreshDupWebFolder = false;
  window.OutputPathError = false;
  ResetCounters();
  if (Platform::SameText(window.HideButton.Caption(), kNoPane)) window.HideButton.SetEnabled(false);
  if (operation == Operation::DuplicateCheck) GlobalThings::dupReady = true;
}

void DupWebFolderThread::OfferToOptimize() {
  GlobalThings::needsOptimizing = false;
  if (!ConfirmModule::Confirm("The log shows files which need to be optimized yet. Do you want to optimize them now?",
                              "", "Optimize", "Cancel", DialogIcons::kNoteIcon))
    return;
  MainWindow& window = MainWindow::instance();
  SelectDateMode("DateTime");
  window.CodeField.SetVisible(true);
  window.LogList.SetVisible(false);
  GlobalThings::isDupSmartHandling = true;
  window.SelectWebFolder.SetValue(true);
  window.SelectProcess();
  SyncLog::AppendOptimizedAtOnce();
}

void DupWebFolderThread::RestoreSmartHandlingMode() {
  MainWindow& window = MainWindow::instance();
  const std::string& mode = window.InitialTimeDate;
  window.SmartModeDisplay.SetText(mode);
  if (Platform::SameText(mode, "Date + Time")) {
    SelectDateMode("DateTime");
  } else if (Platform::SameText(mode, "Today")) {
    SelectDateMode("DateToday");
  } else if (Platform::SameText(mode, "File Size")) {
    SelectDateMode("FileSize");
  } else {
    SelectDateMode("DateDefined");
  }
}
