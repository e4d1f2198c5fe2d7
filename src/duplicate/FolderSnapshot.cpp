/*
 * Hands back the folder's items exactly as Platform::StoredItems lists them, taken once.
 */
#include "duplicate/FolderSnapshot.h"

#include "platform/files/FolderItems.h"

std::vector<Platform::FolderItemPtr> FolderSnapshot(const Platform::FolderItem& folder) {
  return Platform::StoredItems(folder);
}
