// Starting and stopping work: the select button's run, the common start of
// every run, the stop button, and the reset of the Log pane and status line
// before new work. One worker lives at a time (MainWindowShared::Worker): a
// start waits, with the event loop running, until a stopped worker has seen
// its stop and ended.
#include "core/GlobalThings.h"
#include "core/PrefsWindowLink.h"
#include "core/RunControls.h"
#include "core/VersionSocketSlot.h"
#include "mainwindow/LogPaneCaptions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/QuitRequest.h"
#include "optimizers/RunTotals.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/FileDialogs.h"
#include "run/ProcessThread.h"

#include <memory>
#include <string>

namespace {

using LogPaneCaptions::ShowNoPane;

// The item of a dialog's first answer; null when it was cancelled.
Platform::FolderItemPtr Answer(const Platform::FileDialogRequest& request) {
  const auto paths = Platform::ShowFileDialog(request);
  return paths.empty() ? nullptr : Platform::FolderItem::FromPath(paths.front());
}

}  // namespace

bool MainWindow::WorkIsAlive() const { return GlobalThings::IsProcessing || Worker.Busy(); }

void MainWindow::SelectButton_Action() { SelectProcess(); }

void MainWindow::StopProcessButton_Action() { StopProcess(); }

void MainWindow::SelectProcess() {
  Worker.WaitUntilFree();
  if (!LogList.Visible()) {
    CodeField.SetVisible(false);
    ShowNoPane(HideButton);
    SetViewButtonsEnabled();
    LogList.DeleteAllRows();
    LogList.SetVisible(true);
  }
  CheckTextLogCodeField();
  GlobalThings::FilesDropped = false;
  GlobalThings::draggingItems = false;
  StartProcess();
}

void MainWindow::CheckTextLogCodeField() {
  try {
    CodeField.SetVisible(false);
    LogList.SetVisible(true);
    if (LogList.ListCount() > 0) {
      LogPaneCaptions::ShowPane(HideButton, LogPaneCaptions::kHideCurrentLog);
    } else {
      ShowNoPane(HideButton);
    }
    // FilesDropped still tells how the previous run was started.
    if (HistoryLogVisible && !GlobalThings::FilesDropped) GlobalThings::savePath = savedSavePath;
    if (HistoryLogVisible) {
      LogList.DeleteAllRows();
      HistoryLogButton.SetEnabled(true);
    }
    // A worker that is setting up shows "Preparing..." and keeps it.
    if (!Platform::SameText(Platform::Left(CurrentProcessString.Text(), 9), "Preparing")) {
      CurrentProcessString.SetText("");
      ProgressBar1.SetMaximum(1);
      ProgressBar1.SetValue(0);
    }
    ViewButton.SetEnabled(false);
    Hints.SetText(MainWindowLayout::kDropSpotHint);
    Hints.SetEnabled(true);
    if (LogList.ListCount() == 0) ShowNoPane(HideButton);
    // A stopped worker that has not ended yet must still see its stop.
    if (!Worker.Busy() || Worker.CalledFromWorker()) StopButtonPressed = false;
  } catch (...) {
    Platform::RethrowIfUnwinding();
    Platform::MsgBox("An unexpected error type C1 occurred.");
  }
}

void MainWindow::StartProcess() {
  try {
    Worker.WaitUntilFree();
    if (!WebFolderPathOK() || !OptimizerOutputPathOK()) return;
    StopButtonPressed = false;
    SaveOptFileError = false;
    HistoryLogVisible = false;
    CurrentProcess.SetText("Process:");
    if (!prefsActivated) {
      prefsActivated = true;
      PrefsWindowLink::ActivatePrefs();
    }
    if (!GlobalThings::FilesDropped && !AskForRunInput()) {
      if (LogList.ListCount() > 0) {
        SetViewButtonsEnabled();
      } else {
        ShowNoPane(HideButton);
      }
      return;
    }
    PrintField.SetText("");
    printInfo.clear();
    // The new run's rows come in the order of work, not of a column.
    LogList.SetHeadingIndex(-1);
    if (!Worker.Start(std::make_unique<ProcessThread>())) {
      Platform::MsgBox("Error:  Not enough memory to start the process thread.");
      MainWindowQuit::RequestQuit();
    }
  } catch (...) {
    Platform::RethrowIfUnwinding();
  }
}

bool MainWindow::AskForRunInput() {
  if (SelectAFile.Value()) {
    SmartHandlingOn.SetEnabled(false);
    GlobalThings::ChosenFile = Answer({.kind = Platform::FileDialogKind::OpenFile,
                                       .prompt = "Choose a web page or a JPEG or PNG image:",
                                       .initialFolder = GlobalThings::thisWebFolderPath,
                                       .mimeTypes = {"text/html", "image/jpeg", "image/png"}});
    return GlobalThings::ChosenFile != nullptr;
  }
  if (SelectAFolder.Value()) {
    GlobalThings::ChosenFolder = Answer({.kind = Platform::FileDialogKind::ChooseFolder,
                                         .prompt = "Choose a folder:",
                                         .initialFolder = GlobalThings::thisWebFolderPath});
    return GlobalThings::ChosenFolder != nullptr;
  }
  return true;
}

void MainWindow::StopProcess() {
  try {
    StopButtonPressed = true;
    // An update check ends too: a connection waiting to be retried is
    // closed, a running one dropped (this system has no dial-up status that
    // would ask to close it first).
    if (GlobalThings::getUpdateVers) {
      if (VersionSocketSlot::vs) VersionSocketSlot::vs->Close();
      GlobalThings::getUpdateVers = false;
    } else if (GlobalThings::searchForUpdate) {
      VersionSocketSlot::vs.reset();
      GlobalThings::searchForUpdate = false;
    }
    Hints.SetText(MainWindowLayout::kDropSpotHint);
    GlobalThings::noHandling = false;
    GlobalThings::IsProcessing = false;
    ProgressBar1.SetMaximum(1);
    ProgressBar1.SetValue(0);
    StopProcessButton.SetEnabled(false);
    Timer9.SetMode(Platform::TimerMode::Off);
    Timer11.SetMode(Platform::TimerMode::Off);
    OutputPathError = false;
    GlobalThings::isDupSmartHandling = false;
    OptimizeModule::totalLevels = 0;
    CurrentProcess.SetText("Status:");
    CurrentProcessString.SetText("Aborted");
    GlobalThings::EnableControls();
  } catch (...) {
    Platform::RethrowIfUnwinding();
    GlobalThings::getUpdateVers = false;
    GlobalThings::searchForUpdate = false;
  }
}
