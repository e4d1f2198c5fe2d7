/*
 * Each failed check, in order, answers its own errno before removal is tried.
 */
#include "platform/system/ResourceFork.h"

#include <cerrno>

namespace Platform {

int DeleteResourceForkMBS(const FolderItemPtr& file) {
  if (file == nullptr) return EINVAL;
  if (!file->Exists()) return ENOENT;
  if (file->Directory()) return EISDIR;
  file->RemoveResourceFork();
  // The code the item recorded for the removal.
  return file->LastErrorCode();
}

}  // namespace Platform
