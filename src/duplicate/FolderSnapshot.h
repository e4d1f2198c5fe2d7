// A folder's items as they stand when a walk enters it, links taken as
// themselves. Walking the snapshot, no item is met twice or missed while
// the walk renames items of the folder or copies into it.
#pragma once

#include "platform/files/FolderItem.h"

#include <vector>

// Empty when the folder cannot be listed; its LastErrorCode then says why.
std::vector<Platform::FolderItemPtr> FolderSnapshot(const Platform::FolderItem& folder);
