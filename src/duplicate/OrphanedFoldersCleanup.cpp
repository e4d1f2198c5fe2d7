// The folder passes of a synchronise: an empty folder of the duplicate web
// folder whose counterpart is missing is deleted, one level per pass, so a
// chain of nested orphans goes innermost first; a folder whose counterpart
// is a link goes at once with everything in it, through the removal that a
// refresh uses, which never follows a link. Files are never deleted here.
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/SyncLog.h"
#include "platform/runtime/Thread.h"

#include <cerrno>

void DupWebFolderThread::CleanupDuplicateWebFolderFolders(const Platform::FolderItemPtr& folder) {
  CleanupLevel(folder, folder == dest2 ? f2 : nullptr, Cleanup::Folders);
}

void DupWebFolderThread::CleanFolder(const Platform::FolderItemPtr& folder,
                                     const Platform::FolderItemPtr& counterpart) {
  if (!folder->Directory()) return;
  const std::string shownPath = folder->AbsolutePath();
  const bool missing = !counterpart || !counterpart->Exists();
  // A folder that cannot be listed is not known to be empty.
  const bool empty = folder->Count() == 0 && folder->LastErrorCode() == 0;
  if (missing && empty) {
    DeleteFromDuplicate(*folder, kOrphanedFolder, shownPath);
  } else if (!missing && counterpart->Alias()) {
    if (!LiesInDuplicate(*folder)) {
      SyncLog::AppendFailure(kFolderAlias.failure, shownPath, EPERM);
      return;
    }
    undeletable_.clear();
    RemoveFolder(folder);
    if (folder->Exists()) {
      const auto failure = undeletable_.find(folder->NativePath());
      SyncLog::AppendFailure(kFolderAlias.failure, shownPath,
                             failure != undeletable_.end() ? failure->second : ENOTEMPTY);
    } else {
      SyncLog::AppendEntry(kFolderAlias.entry, shownPath);
    }
    undeletable_.clear();
    return;
  }
  if (!folder->Exists()) return;
  Platform::Thread::Yield();
  CleanupLevel(folder, FolderCounterpart(counterpart), Cleanup::Folders);
}
