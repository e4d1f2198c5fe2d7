// The operation's body: the folder checks, the set-up of the main window's
// busy state, the operation the request flags choose, and the end. An
// error that reaches the body ends the operation where it happened: a
// stack overflow is reported and leaves the window busy until the user
// presses Stop; any other error quietly returns the window to its idle
// state. Neither marks the duplicate as ready.
#include "duplicate/DupWebFolderThread.h"

#include "core/DialogIcons.h"
#include "core/DupWebFolderStart.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/RunControls.h"
#include "duplicate/SyncLog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "settings/PrefsSettings.h"

#include <memory>

namespace {

void ShowCount(Platform::StaticText& label, std::int32_t count) { label.SetText(Platform::Str(count)); }

}  // namespace

// Each walk recurses once per folder level and calls CheckStack on entry, so this size sets how
// deep a tree can go before a StackOverflowException ends a walk.
DupWebFolderThread::DupWebFolderThread() { SetStackSize(kStackSize); }

// Each level that catches an overflow shows this itself and lets the level above go on, so one
// deep tree can show it several times, as its text warns.
void DupWebFolderThread::ShowStackOverflow() {
  Platform::MsgBox("An unexpected error occurred." + GlobalThings::brk +
                   "(Please note that it could be necessary to click OK several times)");
}

void DupWebFolderThread::InstallStarter() {
  // From inside the alive worker, WaitUntilFree returns at once and Start holds the new operation
  // until that worker's body is over. From anywhere else, the operation starts only once no worker
  // is alive.
  DupWebFolderStart::Install([] {
    WorkerSlot& worker = MainWindow::instance().Worker;
    worker.WaitUntilFree();
    return worker.Start(std::make_unique<DupWebFolderThread>());
  });
}

void DupWebFolderThread::Event_Run() {
  MainWindow& window = MainWindow::instance();
  try {
    // Set first, because the synchronise and refresh headings dereference startTime_.
    startTime_ = Platform::Date::Now();
    // A failed path check returns before SetUp, so the window never enters its busy state.
    if (!window.WebFolderPathOK() || !window.OptimizerOutputPathOK()) return;
    const OwnedFolders owned = FindOwnedFolders();
    if (!owned.refusal.empty()) {
      MessageModule::Message("Your duplicate web folder cannot be used.", owned.refusal, "", DialogIcons::kStopIcon);
      return;
    }
    // Synchronise wins when both request flags are set; with neither set, the duplicate check
    // runs.
    const Operation operation = window.SyncDupWebFolder      ? Operation::Synchronise
                                : window.RefreshDupWebFolder ? Operation::Refresh
                                                             : Operation::DuplicateCheck;
    // Must precede the operation: it clears the stop flag and the counters and hands the walks f2,
    // dest1, dest2, namesake_ and backup_.
    SetUp(operation, owned);
    switch (operation) {
      case Operation::Synchronise:
        RunSynchronise();
        break;
      case Operation::Refresh:
        RunRefresh();
        break;
      case Operation::DuplicateCheck:
        RunDuplicateCheck();
        break;
    }
    End(operation);
  } catch (const Platform::StackOverflowException&) {
    ShowStackOverflow();
  } catch (...) {
    Platform::RethrowIfUnwinding();
    // The idle state set by hand: texts emptied, the bar at 0 of 1, processing off, controls
    // enabled.
    window.FilesProcessingNumber.SetText("");
    window.CurrentProcessString.SetText("");
    window.FilesTotalNumber.SetText("");
    window.van.SetVisible(false);
    window.ProgressBar1.SetValue(0);
    window.ProgressBar1.SetMaximum(1);
    GlobalThings::IsProcessing = false;
    GlobalThings::EnableControls();
  }
}

void DupWebFolderThread::SetUp(Operation operation, const OwnedFolders& owned) {
  MainWindow& window = MainWindow::instance();
  window.CurrentProcess.SetText("Process:");
  // Synchronise and refresh show CodeField and keep SmartModeDisplay's text; the duplicate check
  // shows LogList instead.
  const bool reports = operation != Operation::DuplicateCheck;
  window.CodeField.SetVisible(reports);
  window.LogList.SetVisible(!reports);
  if (reports) {
    window.HistoryLogVisible = false;
    window.InitialTimeDate = window.SmartModeDisplay.Text();
  }
  window.PrintField.SetText("");
  // Cleared before any walk runs, so a Stop pressed during an earlier operation cannot end this
  // one.
  window.StopButtonPressed = false;
  GlobalThings::IsProcessing = true;
  GlobalThings::dupReady = false;
  window.Hints.SetText(MainWindowLayout::kDropSpotHint);
  f2 = owned.webFolder;
  dest1 = owned.outputFolder;
  namesake_ = owned.namesake;
  dest2 = owned.duplicate;
  backup_ = owned.backup;
  ExclFolder = GlobalThings::ExcludedFilesFolders;
  GlobalThings::DisableControls();
  window.StopProcessButton.SetEnabled(true);
  ResetCounters();
  window.CurrentProcess.SetVisible(true);
  window.CurrentProcessString.SetText("Preparing...");
  window.ProgressBar1.SetValue(0);
  // Value and maximum are both 0 while nothing is counted yet; each operation sets the real
  // maximum after its counting walk.
  window.ProgressBar1.SetMaximum(0);
  SyncLog::ClearWhenUnreadable();
  // Cleared per operation, so each taken trimmed name is reported once in each operation.
  unrenamed_.clear();
}

void DupWebFolderThread::ResetCounters() {
  // The counting walks only add to these, so without this reset a count would include the previous
  // operation's items.
  GlobalThings::TotalWebFolderItems = 0;
  GlobalThings::TotalWebFiles = 0;
  GlobalThings::CountedWebFolderItems = 0;
  GlobalThings::CountedWebFolderFiles = 0;
  TotalDupWebFolderItems = 0;
  TotalWebFolderFiles = 0;
  CountedDupWebFolderItems = 0;
}

void DupWebFolderThread::RunDuplicateCheck() {
  MainWindow& window = MainWindow::instance();
  // A namesake already in the Optimizer Output folder leaves nothing to build; the bar stays at 0
  // of 1.
  if (namesake_->Exists()) {
    window.ProgressBar1.SetValue(0);
    window.ProgressBar1.SetMaximum(1);
    return;
  }
  window.CurrentProcessString.SetText("Preparing to duplicate your web folder - please wait");
  window.ProgressBar1.SetValue(0);
  window.ProgressBar1.SetMaximum(0);
  // Counted before the build, so the bar has its maximum before the copy starts.
  GlobalThings::TotalWebFolderItems = 0;
  GlobalThings::CountedWebFolderItems = 0;
  CountWebFolderItems(f2);
  window.ProgressBar1.SetMaximum(GlobalThings::TotalWebFolderItems);
  ShowCount(window.FilesTotalNumber, GlobalThings::TotalWebFolderItems);
  window.van.SetVisible(true);
  window.CurrentProcessString.SetText("Duplicating your entire web folder - please wait");
  BuildWholeDuplicate();
  CapitaliseDuplicate(dest2);
  // With no place for a backup (backup_ null), the counter is not reset and no backup folder is
  // made.
  if (backup_) {
    GlobalThings::CountedWebFolderItems = 0;
    window.FilesProcessingNumber.SetText("0");
    ShowCount(window.FilesTotalNumber, GlobalThings::TotalWebFolderItems);
    if (!backup_->Exists()) backup_->CreateAsFolder();
  }
  window.CurrentProcessString.SetText("Building a backup copy of your web folder - please wait");
  CreateBackupFolder(f2, backup_);
}

void DupWebFolderThread::RunSynchronise() {
  SyncLog::AppendHeading("SYNCHRONIZE DUPLICATE WEB FOLDER LOG  ", *startTime_);
  SynchronizeDupWebFolder();
  CapitaliseDuplicate(namesake_);
  GlobalThings::CountedWebFolderFiles = 0;
  CountDuplicateFiles();
  DeleteResForks(dest2);
}

void DupWebFolderThread::RunRefresh() {
  MainWindow& window = MainWindow::instance();
  SyncLog::AppendHeading("REFRESH DUPLICATE WEB FOLDER LOG  ", *startTime_);
  // The old duplicate's items give the deletion's maximum. The totals are then zeroed, so the web
  // folder's count that follows starts from zero.
  CountWebFolderItems(namesake_);
  window.ProgressBar1.SetMaximum(GlobalThings::TotalWebFolderItems);
  window.ProgressBar1.SetValue(0);
  window.CurrentProcess.SetVisible(true);
  window.CurrentProcessString.SetText("Deleting your duplicate web folder");
  GlobalThings::CountedWebFolderItems = 0;
  GlobalThings::TotalWebFolderItems = 0;
  // Cleared before the removal, whose outcome it records for the Log line below.
  removalIncomplete_ = false;
  RemoveDuplicateWebFolder(namesake_);
  CountWebFolderItems(f2);
  window.ProgressBar1.SetMaximum(GlobalThings::TotalWebFolderItems);
  ShowCount(window.FilesTotalNumber, GlobalThings::TotalWebFolderItems);
  window.van.SetVisible(true);
  window.CurrentProcess.SetVisible(true);
  window.CurrentProcessString.SetText("Duplicating your original web folder");
  GlobalThings::CountedWebFolderItems = 0;
  GlobalThings::TotalWebFolderItems = 0;
  // What could not be deleted keeps its place; the copy then fills it in.
  const bool remains = namesake_->Exists();
  if (remains) DuplicateWebFolder(f2, dest1);
  // With remains, the duplicate counts as in place only when no copy failed and no stop came;
  // without them, BuildWholeDuplicate's answer decides.
  const bool inPlace = remains ? !copyFailed_ && !window.StopButtonPressed : BuildWholeDuplicate();
  CapitaliseDuplicate(dest2);
  SyncLog::AppendLine(removalIncomplete_ ? "Could not delete all of the old duplicate web folder."
                                         : "Deleted the old duplicate web folder.");
  SyncLog::AppendLine(inPlace ? "Created a new duplicate web folder in the Optimizer Output folder."
                              : "Could not copy all of your web folder into the new duplicate web folder.");
  // A duplicate that is not in place gets no file count and no fork removal.
  if (!inPlace) return;
  CountDuplicateFiles();
  GlobalThings::CountedWebFolderFiles = 0;
  DeleteResForks(dest2);
  if (!window.StopButtonPressed) SyncLog::AppendLine("Removed all resource forks from the duplicate files.");
}

// The duplicate's files counted afresh as the maximum of the resource-fork
// removal that follows.
void DupWebFolderThread::CountDuplicateFiles() {
  MainWindow& window = MainWindow::instance();
  // Zeroed first, because CountWebFolderFiles only adds to it.
  TotalWebFolderFiles = 0;
  CountWebFolderFiles(dest2);
  window.ProgressBar1.SetValue(0);
  window.ProgressBar1.SetMaximum(TotalWebFolderFiles);
  window.van.SetVisible(true);
  ShowCount(window.FilesTotalNumber, TotalWebFolderFiles);
  window.CurrentProcessString.SetText("Removing resource forks");
}

// A rename that would take the name of another item fails and changes
// nothing.
void DupWebFolderThread::CapitaliseDuplicate(const Platform::FolderItemPtr& duplicate) {
  // Nothing happens while the preference is off or the folder is missing; a synchronise passes
  // namesake_ as found on disk, the other operations pass dest2.
  if (PrefsSettings::IsOn("CapDupWebFolderName") && duplicate->Exists())
    duplicate->SetName(Platform::Uppercase(duplicate->Name()));
}
