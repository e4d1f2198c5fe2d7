// The names of a folder's items in the order its listing gives them.
#pragma once

#include "platform/files/FolderItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

inline std::vector<std::string> NamesByIndex(const Platform::FolderItem& folder) {
  std::vector<std::string> names;
  for (std::int32_t i = 1; i <= folder.Count(); ++i) names.push_back(folder.TrueItem(i)->Name());
  return names;
}

}  // namespace TestSupport
