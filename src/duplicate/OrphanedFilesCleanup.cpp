// The second pass of a synchronise: the files of the duplicate web folder
// that have no counterpart in the web folder, or whose counterpart is a
// link (but a link that points where it points), are deleted and reported; hidden files are deleted without an entry
// while hidden files are not copied, and kept, whatever their counterpart,
// while they are. A link in the duplicate is removed as itself. Folders are
// entered, never deleted here; one whose counterpart is a link is left
// whole to the folder pass.
#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "duplicate/DupWebFolderThread.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"

void DupWebFolderThread::CleanupDuplicateWebFolderFiles(const Platform::FolderItemPtr& folder) {
  CleanupLevel(folder, folder == dest2 ? f2 : nullptr, Cleanup::Files);
}

void DupWebFolderThread::CleanFile(const Platform::FolderItemPtr& item, const Platform::FolderItemPtr& counterpart) {
  // One look at each answers every question about its kind below.
  const Platform::StoredKind counterpartKind =
      counterpart ? Platform::LookAt(*counterpart).kind : Platform::StoredKind::Missing;
  const bool missing = counterpartKind == Platform::StoredKind::Missing;
  const Platform::StoredKind itemKind = Platform::LookAt(*item).kind;
  if (itemKind == Platform::StoredKind::Folder) {
    if (counterpartKind == Platform::StoredKind::Link) return;
    Platform::Thread::Yield();
    CleanupLevel(item, FolderCounterpart(counterpart), Cleanup::Files);
    return;
  }
  if (!item->Visible()) {
    if (!GlobalThings::CopyHiddenFiles) DeleteQuietly(*item);
    return;
  }
  // A counterpart reached through an empty component was never the item's.
  const bool orphaned =
      missing || Platform::InStrB(counterpart->AbsolutePath(), GlobalThings::sep + GlobalThings::sep) > 0;
  if (orphaned) {
    DeleteFromDuplicate(*item, kOrphanedFile, item->NativePath());
  } else if ((counterpartKind == Platform::StoredKind::Link || itemKind == Platform::StoredKind::Link) &&
             !SameLink(*item, *counterpart)) {
    DeleteFromDuplicate(*item, kFileAlias, item->NativePath());
  }
}
