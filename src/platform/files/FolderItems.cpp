/*
 * Builds a shared FolderItem for each entry of one cached folder listing, in listing order, so the
 * folder is read once. It records errno on the folder when the listing fails, and 0 otherwise.
 */
#include "platform/files/FolderItems.h"

#include <cerrno>

#include "platform/files/FolderListing.h"
#include "platform/files/PosixPath.h"

namespace Platform {

std::vector<FolderItemPtr> StoredItems(const FolderItem& folder) {
  const auto listing = FolderListing::Of(folder.NativePath());
  if (listing == nullptr) {
    folder.RecordOutcome(errno);
    return {};
  }
  folder.RecordOutcome(0);
  std::vector<FolderItemPtr> items;
  items.reserve(listing->Count());
  for (std::size_t index = 0; index < listing->Count(); ++index) {
    items.push_back(std::make_shared<FolderItem>(JoinPath(folder.NativePath(), listing->Name(index))));
  }
  return items;
}

}  // namespace Platform
