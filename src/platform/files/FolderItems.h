// A folder's items taken all at once, for walks that go through every one.
#pragma once

#include "platform/files/FolderItem.h"

#include <vector>

namespace Platform {

// Every item of the folder as FolderItem::TrueItem numbers them (a link as
// itself), from one listing: a walk that takes them all checks the folder
// once, not once an item. Empty when the folder cannot be listed; its
// LastErrorCode then says why.
std::vector<FolderItemPtr> StoredItems(const FolderItem& folder);

}  // namespace Platform
