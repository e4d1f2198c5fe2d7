// Removing a file's resource fork. On this platform the fork is the
// extended attribute that FolderItem keeps it in, so removing it leaves the
// file's data, permissions and modification date as they were.
#pragma once

#include "platform/files/FolderItem.h"

namespace Platform {

// Leaves the file without a resource fork. Answers 0 when it has none
// afterwards (also when it had none before), else an errno: EINVAL for no
// item, ENOENT for a missing one, EISDIR for a folder (folders have no
// fork), or why the file system refused (a locked file: EACCES). A
// symbolic link is taken as itself: what it points to keeps its fork.
int DeleteResourceForkMBS(const FolderItemPtr& file);

}  // namespace Platform
