// The plain walk of a folder tree by position, as the program's walks go
// (the count read again before every item, links taken as themselves): the
// measure the walks' benchmarks compare with.
#pragma once

#include <cstdint>

#include "platform/files/FolderItem.h"

// The number of items below the folder, all levels.
inline std::int64_t WalkByPosition(const Platform::FolderItem& folder) {
  std::int64_t items = 0;
  for (std::int32_t i = 1; i <= folder.Count(); ++i) {
    const auto item = folder.TrueItem(i);
    ++items;
    if (item->Directory()) items += WalkByPosition(*item);
  }
  return items;
}
