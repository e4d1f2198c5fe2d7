// What the caller of the page optimizer learnt of a text file as it read
// it.
#pragma once

#include "platform/files/FolderItem.h"

#include <optional>
#include <string>

namespace OptimizeModule {

// The status the text was read with, whose dates the output takes, and the
// file's creator code (the file is asked for it where the caller did not
// learn it).
struct SourceAsRead {
  Platform::ItemStatus status;
  std::optional<std::string> creator;
};

}  // namespace OptimizeModule
