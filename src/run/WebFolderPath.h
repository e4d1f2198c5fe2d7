// Where a file lies in the web folder, and where its copy in the duplicate
// web folder lies. "Below the web folder" compares whole path components
// with GlobalThings::thisWebFolderPath, ignoring letter case as the
// original file system did, so a folder whose name merely contains the
// web folder's name never counts as the web folder.
#pragma once

#include "platform/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OptimizeModule {

struct PlaceInWebFolder {
  // 1-based position, in the item's path, of the web folder's own name.
  std::int32_t namePosition = 0;
  // The components below the web folder joined by "/", the item's name
  // last; empty for the web folder itself.
  std::string below;
};

// Nothing for an item outside the web folder.
std::optional<PlaceInWebFolder> LocateInWebFolder(std::string_view absolutePath);

// The path below the web folder; empty for an item outside it.
std::string PathBelowWebFolder(std::string_view absolutePath);

// The item that stands for the web folder's item `below` in the duplicate
// web folder, paired as the synchroniser pairs them
// (GlobalThings::DuplicateCounterpartBelow), so an upper-cased duplicate is
// found too. Null when a folder on the way is missing; an item that does
// not exist when only the item itself is.
Platform::FolderItemPtr DuplicateItemAt(const std::string& below);

// The first cell of a file's Log row: the web folder's name, "/" and the
// path below it; for a file outside the web folder its name followed by
// "*", as the page optimizer labels it.
std::string LogLabel(const Platform::FolderItem& file);

}  // namespace OptimizeModule
