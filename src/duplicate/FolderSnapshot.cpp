#include "duplicate/FolderSnapshot.h"

#include <cstdint>
#include <utility>

std::vector<Platform::FolderItemPtr> FolderSnapshot(const Platform::FolderItem& folder) {
  std::vector<Platform::FolderItemPtr> items;
  const std::int32_t count = folder.Count();
  items.reserve(static_cast<std::size_t>(count));
  for (std::int32_t index = 1; index <= count; ++index) {
    if (Platform::FolderItemPtr item = folder.TrueItem(index)) items.push_back(std::move(item));
  }
  return items;
}
