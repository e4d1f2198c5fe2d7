// The first half of a refresh: the old duplicate web folder deleted
// bottom-up, each item unlocked and taken as itself, so a link is removed
// and what it points to is never touched. Before its first deletion the
// walk checks again that the folder is the duplicate the operation owns.
// A folder's items are gone through from the last to the first, and the
// round is repeated while the folder still holds items and the round before
// deleted something; an item that cannot be deleted therefore ends the
// walk instead of repeating it for ever, and is reported with its reason.
// The walk ignores a stop request and catches nothing: a tree deeper than
// the stack ends in the operation's own handler.
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/OwnedFolders.h"
#include "duplicate/SyncLog.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/StackCheck.h"

namespace {

void CountDeletion() {
  ++GlobalThings::CountedWebFolderItems;
  MainWindow::instance().ProgressBar1.SetValue(GlobalThings::CountedWebFolderItems);
}

}  // namespace

void DupWebFolderThread::RemoveDuplicateWebFolder(const Platform::FolderItemPtr& folder) {
  if (!folder || !folder->Exists()) return;
  undeletable_.clear();
  if (IsRemovableDuplicate(*folder)) RemoveFolder(folder);
  if (folder->Exists()) removalIncomplete_ = true;
  ReportUndeletable();
}

void DupWebFolderThread::RemoveFolder(const Platform::FolderItemPtr& folder) {
  Platform::CheckStack();
  // A folder that turned into a link meanwhile is not entered.
  if (folder->Alias()) return;
  folder->SetLocked(false);
  bool deleted = true;
  while (deleted && folder->Count() > 0) deleted = RemoveItemsOnce(*folder);
  if (folder->Count() > 0) return;
  bool gone = false;
  DeleteItem(*folder, gone);
}

bool DupWebFolderThread::RemoveItemsOnce(const Platform::FolderItem& folder) {
  bool deleted = false;
  for (std::int32_t index = folder.Count(); index >= 1; --index) {
    const Platform::FolderItemPtr item = folder.TrueItem(index);
    if (!item) continue;
    item->SetLocked(false);
    if (item->Directory()) {
      const bool empty = item->Count() == 0;
      if (empty) {
        CountDeletion();
        DeleteItem(*item, deleted);
      }
      Platform::Thread::Yield();
      if (!empty) {
        RemoveFolder(item);
        if (!item->Exists()) deleted = true;
      }
    } else {
      CountDeletion();
      DeleteItem(*item, deleted);
    }
    Platform::Thread::Yield();
  }
  return deleted;
}

// Sets `deleted` when the item went; a failure is kept for the report.
void DupWebFolderThread::DeleteItem(Platform::FolderItem& item, bool& deleted) {
  if (item.Delete()) {
    undeletable_.erase(item.NativePath());
    deleted = true;
  } else {
    undeletable_[item.NativePath()] = item.LastErrorCode();
  }
}

void DupWebFolderThread::ReportUndeletable() {
  for (const auto& [path, error] : undeletable_) {
    const Platform::FolderItem item(path);
    if (item.Exists()) SyncLog::AppendFailure("delete ", item.AbsolutePath(), error);
  }
  undeletable_.clear();
}
