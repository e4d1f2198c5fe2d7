// Runs over items the user hands over without the select button: files and
// folders dragged onto the drop spot, and documents the desktop opened with
// the program. Both roads end alike: the run's items in
// GlobalThings::DroppedFiles, GlobalThings::FilesDropped set, and the common
// start of a run.
//
// A dragged item belongs to the web folder when its path lies, component by
// component, inside the web folder or its duplicate; a folder from anywhere
// else ends the drop. Files from anywhere are accepted.
#include "core/DialogIcons.h"
#include "core/FrontProcess.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/WebFolderLocation.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/RunTotals.h"
#include "platform/runtime/Thread.h"
#include "platform/runtime/UserCancel.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <utility>

namespace {

void ResetRunTotals() {
  OptimizeModule::totalSaved = 0;
  OptimizeModule::origSize = 0;
  OptimizeModule::webSize = 0;
}

bool BelongsToWebFolder(const Platform::FolderItem& item) {
  const std::string path = item.AbsolutePath();
  return GlobalThings::IsInsideWebFolder(path) || GlobalThings::IsInsideDuplicateWebFolder(path);
}

void RefuseOutsideFolder() {
  MessageModule::Message("You can only drag folders that belong to your current web folder \"" +
                             GlobalThings::WebFolderName + "\", or drag this web folder itself." + GlobalThings::brk +
                             GlobalThings::brk +
                             "To start working with another web folder, you choose 'Choose Web Folder' from the "
                             "Configure menu.",
                         "", "OK", DialogIcons::kNoteIcon);
}

}  // namespace

void MainWindow::BindDropHandlers() {
  Hints.Open = [this] { Hints_Open(); };
  Hints.DropObject = [this](const Platform::DroppedItems& items, int action) { Hints_DropObject(items, action); };
}

void MainWindow::Hints_Open() { Hints.AcceptFileDrop("any"); }

// The drop spot is disabled while work is alive or the Preferences window
// is open; a drop that still gets through then is refused, so that no
// second worker starts and no run takes settings the user has not saved.
void MainWindow::Hints_DropObject(const Platform::DroppedItems& items, int /*action*/) {
  if (DroppedWorkMustWait()) return;
  StopButtonPressed = false;
  GlobalThings::DroppedFiles.clear();
  GlobalThings::SetAppToFrontmost(GlobalThings::GetCurrrentProcess());
  ResetRunTotals();
  CheckTextLogCodeField();
  GlobalThings::draggingItems = true;
  LogList.DeleteAllRows();
  webFolderRecursive = false;
  Platform::BeginCancellableWork();

  for (const Platform::FolderItemPtr& item : items) {
    if (!item) continue;
    if (Platform::SameText(item->Name(), GlobalThings::WebFolderName)) {
      webFolderRecursive = true;
      SelectWebFolder.SetValue(true);
    }
    const bool folder = item->Directory();
    if (BelongsToWebFolder(*item)) {
      if (!folder) {
        SelectAFile.SetValue(true);
      } else if (!webFolderRecursive) {
        SelectAFolder.SetValue(true);
      }
    } else if (!folder) {
      SelectAFile.SetValue(true);
    } else {
      // Nothing gathered so far may reach a later run.
      GlobalThings::DroppedFiles.clear();
      RefuseOutsideFolder();
      return;
    }
    HandleDroppedFiles(item);
    Platform::Thread::Yield();
  }
  if (!GlobalThings::DroppedFiles.empty()) StartDroppedRun();
}

// A file is listed as it is. A folder lists its files in item order, the
// files of a walked sub-folder standing in its place; links are listed as
// themselves and never entered.
void MainWindow::HandleDroppedFiles(const Platform::FolderItemPtr& item) {
  if (!item->Directory()) {
    GlobalThings::DroppedFiles.push_back(item->AbsolutePath());
    return;
  }
  for (std::int32_t index = 1; index <= item->Count(); ++index) {
    if (StopButtonPressed || Platform::UserCancelled()) return;
    const Platform::FolderItemPtr child = item->TrueItem(index);
    if (!child) continue;
    if (child->Directory()) {
      const bool walked =
          GlobalThings::recursiveFolder || PrefsSettings::IsOn("AlwaysDropRecursive") || webFolderRecursive;
      if (walked && child->Count() > 0) HandleDroppedFiles(child);
    } else {
      if (child->Visible()) OptimizeModule::origSize += child->Length() + child->ResourceForkLength();
      GlobalThings::DroppedFiles.push_back(child->AbsolutePath());
    }
    Platform::Thread::Yield();
  }
}

// Timer1's work: one run over every document the desktop opened since the
// last such run. The run takes the collection whole, so documents opened
// while it runs start a collection of their own.
void MainWindow::IconDroppedFiles() {
  if (GlobalThings::droppedItems.empty()) return;
  GlobalThings::DroppedFiles.clear();
  ResetRunTotals();
  CheckTextLogCodeField();
  if (!SelectAFile.Value()) SelectAFile.SetValue(true);
  LogList.DeleteAllRows();
  GlobalThings::DroppedFiles = std::exchange(GlobalThings::droppedItems, {});
  StartDroppedRun();
}

bool MainWindow::DroppedWorkMustWait() const { return WorkIsAlive() || GlobalThings::PrefsWindowVisible; }

// A start that the folder checks turned down leaves no list behind for a
// later run to take in place of what the user chooses then.
void MainWindow::StartDroppedRun() {
  GlobalThings::FilesDropped = true;
  StartProcess();
  if (!Worker.Busy()) GlobalThings::DroppedFiles.clear();
}
