// The body of an optimizing run: it prepares the output trees and the
// temporary PNG folder, gathers the run's files (one chosen or dropped
// file, a list of dropped files, a chosen folder, or the entire web
// folder), hands each accepted file to the page optimizer, and ends
// through the finish, or through the aborted reset when the run could not
// begin. The web folder is only read, but for the blanks the walks trim
// off its item names.
#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/MessageModule.h"
#include "core/OutputSync.h"
#include "core/RunControls.h"
#include "core/WebFolderLocation.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "optimizers/RunTotals.h"
#include "platform/files/PosixPath.h"
#include "platform/files/SpecialFolder.h"
#include "platform/runtime/Thread.h"
#include "platform/runtime/UserCancel.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StaticText.h"
#include "run/FileTest.h"
#include "run/HistoryLog.h"
#include "run/ProcessThread.h"
#include "run/RunItems.h"
#include "run/WebFolderPath.h"
#include "settings/Exclusions.h"
#include "settings/FileNameTests.h"
#include "settings/PrefsSettings.h"

#include <utility>

namespace {

constexpr std::int32_t kNoteIcon = 0;
constexpr std::int32_t kCautionIcon = 1;
constexpr std::int32_t kStopIcon = 2;

template <class T>
T& MainControl(const std::string& name) {
  return Platform::ControlOf<T>("MainWindow", name);
}

bool Chosen(const std::string& radioButton) { return MainControl<Platform::RadioButton>(radioButton).Value(); }

void SetStatus(const std::string& text) { MainControl<Platform::StaticText>("CurrentProcessString").SetText(text); }

void SetBar(std::int32_t maximum, std::int32_t value) {
  auto& bar = MainControl<Platform::ProgressBar>("ProgressBar1");
  bar.SetMaximum(maximum);
  bar.SetValue(value);
}

void EnableStopButton() { MainControl<Platform::PushButton>("StopProcessButton").SetEnabled(true); }

// Blanks trimmed off an item's name on disk. A rename never replaces an
// item: one whose trimmed name is taken keeps its name, and its row says so.
void TrimName(Platform::FolderItem& item) {
  const std::string trimmed = Platform::Trim(item.Name());
  if (trimmed != item.Name() && !item.SetName(trimmed)) RunItems::AddFileRow(item, "(not renamed)");
}

// Why the only item of a list was refused, where the user can do
// something about it.
void ExplainRefusal(const Platform::FolderItem& item) {
  const std::string name = item.Name();
  if (Platform::SameText(name, "Quillmere Preferences") || item.Alias() || !item.Visible() ||
      Platform::Left(name, 1) == ".") {
    return;
  }
  const std::string quoted = "\"" + name + "\"";
  const std::string filters = "In Advanced " + GlobalThings::Prefs() + ", under the Filters tab, you have selected to ";
  if (GlobalThings::notOptimize_Files && Platform::InStr(name, ".jp") == 0 && Platform::Left(name, 1) == "_") {
    MessageModule::Message("The name of the file " + quoted + " starts with an underscore.",
                           filters + "not handle files whose name starts with an underscore.", "Cancel", kCautionIcon);
  } else if (GlobalThings::notOptimize_Files && Platform::Left(name, 1) == "-") {
    MessageModule::Message("The name of the file " + quoted + " starts with a hyphen.",
                           filters + "not handle files whose name starts with a hyphen.", "Cancel", kCautionIcon);
  } else {
    MessageModule::Message("The file extension of the file " + quoted +
                               " is not included in the 'File Extensions' list in Advanced " + GlobalThings::Prefs() +
                               ".",
                           "", "Cancel", kCautionIcon);
  }
}

// An item of the duplicate web folder, which is the run's output and never
// its input.
bool FromDuplicateWebFolder(const std::string& path) {
  return (Platform::InStr(path, "Optimizer Output") > 0 && Platform::InStr(path, GlobalThings::WebFolderName) > 0) ||
         GlobalThings::IsInsideDuplicateWebFolder(path);
}

// The item a listed path names, also when it is gone.
Platform::FolderItemPtr ListedItem(const std::string& path) {
  if (Platform::FolderItemPtr item = Platform::FolderItem::FromPath(path)) return item;
  return std::make_shared<Platform::FolderItem>(Platform::NormalisedPath(path).value_or(path));
}

}  // namespace

ProcessThread::ProcessThread() { SetStackSize(DefaultStackSize); }

void ProcessThread::Event_Run() {
  Platform::BeginCancellableWork();
  try {
    RunSteps();
    // The outputs go to disk once the window reads idle, so that neither
    // Stop nor the run's end waits for it.
    GlobalThings::SyncOptimizerOutput();
  } catch (...) {
    Platform::RethrowIfUnwinding();
    // The duplicate gets the copies the run left to itself before the
    // error is told.
    try {
      CopyDeferredFiles();
    } catch (...) {
      Platform::RethrowIfUnwinding();
    }
    HandleRunError();
  }
}

void ProcessThread::RunSteps() {
  const bool webFolderRun = Chosen("SelectWebFolder");
  if (webFolderRun) {
    EnableStopButton();
    SetBar(0, 0);
    SetStatus("Preparing...");
  }
  GlobalThings::recursiveFolder = MainControl<Platform::CheckBox>("doRecursive").Value() || webFolderRun;
  GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
  GlobalThings::DisableControls();
  OptimizeModule::hasPNGs = false;
  OptimizeModule::PNGtotal = 0;
  PrepareUpdateDupWFdir();
  WaitForEmptyPngFolder();
  dt = Platform::Date::Now();
  BuildBackupFolder();
  ResetRun();

  BranchEnd end = BranchEnd::Gathered;
  if (Chosen("SelectAFile") || GlobalThings::draggingItems) {
    end = RunFileList();
  } else if (Chosen("SelectAFolder") && GlobalThings::ChosenFolder) {
    end = RunChosenFolder();
  } else if (webFolderRun) {
    end = RunWebFolder();
  }
  CopyDeferredFiles();
  if (end == BranchEnd::Finished) return;

  MainControl<Platform::PushButton>("StopProcessButton").SetEnabled(false);
  if (Platform::UserCancelled() || end != BranchEnd::Aborted) {
    FinishProcess();
  } else {
    AbortedReset();
  }
}

// What the last run left in "pngfolder" is deleted through Timer8 first;
// the run goes on once that is done. An emptying the last run's end armed
// is waited for too, even when the folder looks empty now: it would delete
// this run's copies under it.
void ProcessThread::WaitForEmptyPngFolder() {
  const Platform::FolderItemPtr folder = OptimizeModule::PngFolder();
  if (!folder) return;
  Platform::Timer& timer = MainWindowShared::Live().Timer8;
  const auto waitForTimer = [&timer] {
    while (timer.Mode() != Platform::TimerMode::Off) Platform::Thread::Yield();
  };
  waitForTimer();
  if (!folder->Exists()) {
    folder->CreateAsFolder();
    return;
  }
  if (folder->Count() == 0) return;
  timer.SetMode(Platform::TimerMode::Single);
  waitForTimer();
}

// Smart Handling by file size compares with the copies in the backup
// folder, whose folders are made first.
void ProcessThread::BuildBackupFolder() {
  if (!MainControl<Platform::CheckBox>("SmartHandlingOn").Value() || Chosen("SelectAFile") ||
      !PrefsSettings::IsOn("FileSize")) {
    return;
  }
  SetStatus("Checking the size of your web pages and images");
  SetBar(0, 0);
  const Platform::FolderItemPtr preferences = Platform::SpecialFolder::Preferences();
  const Platform::FolderItemPtr backup = preferences ? preferences->Child("Quillmere Backup") : nullptr;
  if (backup && !backup->Exists()) backup->CreateAsFolder();
  CreateTempFolder(Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath), backup);
  MainControl<Platform::ProgressBar>("ProgressBar1").SetValue(1);
}

void ProcessThread::ResetRun() {
  prg = 0;
  if (!GlobalThings::FilesDropped) {
    OptimizeModule::totalSaved = 0;
    OptimizeModule::origSize = 0;
    OptimizeModule::webSize = 0;
  }
  noFilesAvailable = false;
  OptimizeModule::totalLevels = 1;
  ap = 0;
  auto& log = MainControl<Platform::ListBox>("LogList");
  log.DeleteAllRows();
  log.SetVisible(true);
  MainWindowShared::Live().OutputPathError = false;
}

ProcessThread::BranchEnd ProcessThread::RunFileList() {
  const std::vector<std::string> listed = GlobalThings::DroppedFiles;
  const auto count = static_cast<std::int32_t>(std::max<std::size_t>(listed.size(), 1));
  SetBar(listed.empty() || count == 1 ? 0 : count, 0);
  if (count > 1) {
    GlobalThings::IsProcessing = true;
    EnableStopButton();
  }
  for (std::int32_t index = 1; index <= count && !listLeft_; ++index) {
    const Platform::FolderItemPtr item =
        listed.empty() ? GlobalThings::ChosenFile : ListedItem(listed[static_cast<std::size_t>(index - 1)]);
    if (HandleListItem(item, index, count) == BranchEnd::Finished) return BranchEnd::Finished;
    Platform::Thread::Yield();
  }
  // The documents the desktop opened were taken whole before this run
  // began; those opened since wait for a run of their own.
  GlobalThings::DroppedFiles.clear();
  return aborted_ ? BranchEnd::Aborted : BranchEnd::Gathered;
}

ProcessThread::BranchEnd ProcessThread::HandleListItem(const Platform::FolderItemPtr& item, std::int32_t index,
                                                       std::int32_t count) {
  if (!item) return BranchEnd::Gathered;
  // A listed item that is gone gets its row; the list goes on.
  if (!item->Exists()) {
    RunItems::AddFileRow(*item, "(not found)");
    return BranchEnd::Gathered;
  }
  TrimName(*item);
  if (item->Directory()) {
    // The list holds files only: it ends at a folder, and a status row
    // tells why (once, for the first folder).
    if (!aborted_) {
      MainControl<Platform::ListBox>("LogList").AddRow(
          "- The folder \"" + item->Name() +
          "\" and the items after it were not optimized: drop a folder on the DROP SPOT or choose it with "
          "Folder -");
    }
    aborted_ = true;
    return BranchEnd::Gathered;
  }
  if (!OptimizeModule::FileOK(item)) {
    if (count == 1) {
      ExplainRefusal(*item);
      aborted_ = true;
    }
    return BranchEnd::Gathered;
  }
  const MainWindowShared& window = MainWindowShared::Live();
  if (count > 1 && (window.StopButtonPressed || window.SaveOptFileError)) {
    GlobalThings::DroppedFiles.clear();
    FinishProcess();
    return BranchEnd::Finished;
  }
  im = item->Name();
  if (Platform::Left(im, 1) == "." || OptimizeModule::IsSpecialName(im)) return BranchEnd::Gathered;
  isJpegPng = RunItems::IsImageName(im);
  if (!ReadFileText(item)) return BranchEnd::Gathered;
  fOrig = item;

  MainControl<Platform::StaticText>("FilesTotalNumber").SetText(Platform::Str(count));
  MainControl<Platform::StaticText>("van").SetVisible(true);
  MainControl<Platform::StaticText>("FilesProcessingNumber").SetText(Platform::Str(index));
  SetBar(count, index);

  GlobalThings::ItemPath = item->NativePath();
  const auto place = OptimizeModule::LocateInWebFolder(GlobalThings::ItemPath);
  pos = place ? place->namePosition : 0;
  Level = place ? place->below : std::string();

  if (FromDuplicateWebFolder(GlobalThings::ItemPath)) {
    aborted_ = true;
    if (!ConfirmModule::Confirm("You should not drag files from your duplicate web folder.", "", "Cancel",
                                "Skip Alerts", kNoteIcon)) {
      listLeft_ = true;
    }
  }
  if (aborted_) return BranchEnd::Gathered;
  OptimizeModule::webSize += item->Length() + item->ResourceForkLength();
  CallPageOptimizer();
  return BranchEnd::Gathered;
}

ProcessThread::BranchEnd ProcessThread::RunChosenFolder() {
  const Platform::FolderItemPtr folder = GlobalThings::ChosenFolder;
  if (folder->Count() == 0) {
    MessageModule::Message("This folder is empty.", "", "OK", kNoteIcon);
    return BranchEnd::Aborted;
  }
  EnableStopButton();
  GlobalThings::IsProcessing = true;
  TrimName(*folder);
  SetBar(0, 0);
  const auto place = OptimizeModule::LocateInWebFolder(folder->NativePath());
  if (!place) {
    MessageModule::Message("This folder does not belong to your web folder.", "", "Cancel", kNoteIcon);
    return BranchEnd::Aborted;
  }
  pos = place->namePosition;
  GlobalThings::TotalWebFiles = 0;
  SetStatus("Preparing...");
  CountFiles(folder);
  if (GlobalThings::TotalWebFiles > 0) {
    prg = 0;
    MainControl<Platform::StaticText>("van").SetVisible(true);
    MainControl<Platform::ProgressBar>("ProgressBar1").SetMaximum(GlobalThings::TotalWebFiles);
    MainControl<Platform::StaticText>("FilesTotalNumber").SetText(Platform::Str(GlobalThings::TotalWebFiles));
    HandleFiles(folder);
  }
  return BranchEnd::Gathered;
}

ProcessThread::BranchEnd ProcessThread::RunWebFolder() {
  const Platform::FolderItemPtr webFolder = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
  if (!webFolder || !webFolder->Directory()) throw std::runtime_error("the web folder cannot be found");
  SetBar(0, 0);
  EnableStopButton();
  GlobalThings::IsProcessing = true;
  GlobalThings::TotalWebFiles = 0;
  if (webFolder->Count() == 0) {
    SetStatus("");
    MessageModule::Message("This folder is empty.", "", "OK", kNoteIcon);
    return BranchEnd::Aborted;
  }
  if (GlobalThings::IsExcludedName(webFolder->Name())) {
    SetStatus("");
    MessageModule::Message("Your web folder has been excluded in " + GlobalThings::Prefs() + ".", "", "OK", kStopIcon);
    return BranchEnd::Aborted;
  }
  SetStatus("Preparing...");
  CountFiles(webFolder);
  if (GlobalThings::TotalWebFiles > 0) {
    prg = 0;
    MainControl<Platform::ProgressBar>("ProgressBar1").SetMaximum(GlobalThings::TotalWebFiles);
    MainControl<Platform::StaticText>("FilesTotalNumber").SetText(Platform::Str(GlobalThings::TotalWebFiles));
    HandleFiles(webFolder);
  }
  return BranchEnd::Gathered;
}

// The end of a run that could not begin or go on: the rows already in the
// Log stay, and nothing is summed up; the History Log gets a block when the
// rows name files the run handled before it stopped.
void ProcessThread::AbortedReset() {
  auto& log = MainControl<Platform::ListBox>("LogList");
  if (log.ListCount() > 0 && Platform::Left(log.Cell(0, 0), 1) != "-") {
    HistoryLog::AppendRun(Platform::Date::Now(), log.ListCount());
  }
  auto& hideButton = MainControl<Platform::PushButton>("HideButton");
  hideButton.SetEnabled(true);
  hideButton.SetCaption("Hi&de Current Log");
  if (!Chosen("SelectAFile")) MainControl<Platform::CheckBox>("SmartHandlingOn").SetEnabled(true);
  MainControl<Platform::StaticText>("Hints").SetText(
      "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.");
  MainControl<Platform::ProgressWheel>("ProgressWheel1").SetVisible(false);
  SetBar(1, 0);
  SetStatus("Aborted");
  MainControl<Platform::StaticText>("FilesProcessingNumber").SetText("");
  MainControl<Platform::StaticText>("van").SetVisible(false);
  MainControl<Platform::StaticText>("FilesTotalNumber").SetText("");
  MainWindowShared::Live().savedSavePath = GlobalThings::savePath;
  GlobalThings::IsProcessing = false;
  GlobalThings::EnableControls();
}

// An error nothing below handled ends the run here; the window goes back
// to idle, with no stop or synchroniser flag left set.
void ProcessThread::HandleRunError() {
  Platform::MsgBox("An unexpected error occurred while processing the file(s).");
  try {
    GlobalThings::IsProcessing = false;
    MainWindowShared& window = MainWindowShared::Live();
    window.StopButtonPressed = false;
    GlobalThings::isDupSmartHandling = false;
    MainControl<Platform::PushButton>("StopProcessButton").SetEnabled(false);
    GlobalThings::EnableControls();
    MainControl<Platform::StaticText>("FilesProcessingNumber").SetText("");
    SetStatus("");
    SetBar(1, 0);
  } catch (...) {
    Platform::RethrowIfUnwinding();
  }
}
