// Deleting items of the duplicate web folder during a synchronise. What is
// deleted was found by walking the duplicate beside the web folder, folder
// by folder and never through a link, and is deleted only when its exact
// path lies inside the duplicate web folder: a sibling whose name differs
// only in case, or any place outside, is never touched. An entry is written
// only for a deletion that succeeded; a failure writes its own line.
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/SyncLog.h"

#include <cerrno>

const DupWebFolderThread::Deletion DupWebFolderThread::kOrphanedFile{"Deleted orphaned file ", "delete orphaned file "};
const DupWebFolderThread::Deletion DupWebFolderThread::kFileAlias{"Deleted file alias ", "delete file alias "};
const DupWebFolderThread::Deletion DupWebFolderThread::kOrphanedFolder{"Deleted orphaned folder ",
                                                                       "delete orphaned folder "};
const DupWebFolderThread::Deletion DupWebFolderThread::kFolderAlias{"Deleted folder alias ", "delete folder alias "};

bool DupWebFolderThread::LiesInDuplicate(const Platform::FolderItem& item) const {
  const std::string& root = dest2->NativePath();
  const std::string& path = item.NativePath();
  return path.size() > root.size() + 1 && path.starts_with(root) && path[root.size()] == '/';
}

bool DupWebFolderThread::DeleteFromDuplicate(Platform::FolderItem& item, const Deletion& deletion,
                                             const std::string& shownPath) {
  if (!DeleteQuietly(item)) {
    SyncLog::AppendFailure(deletion.failure, shownPath, item.LastErrorCode());
    return false;
  }
  SyncLog::AppendEntry(deletion.entry, shownPath);
  return true;
}

bool DupWebFolderThread::DeleteQuietly(Platform::FolderItem& item) {
  if (!LiesInDuplicate(item)) return item.RecordOutcome(EPERM);
  const bool wasLocked = item.Locked();
  item.SetLocked(false);
  if (item.Delete()) return true;
  const int error = item.LastErrorCode();
  if (wasLocked) item.SetLocked(true);
  return item.RecordOutcome(error);
}

void DupWebFolderThread::ReportUnreadable(const Platform::FolderItem& folder) {
  const std::string path = folder.AbsolutePath();
  if (unreadable_.insert(path).second) SyncLog::AppendEntry("Could not read folder ", path);
}
