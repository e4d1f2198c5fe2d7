// Whether an item lies inside the web folder or its duplicate. The test
// compares whole path components, ignoring letter case as the original
// file system did, so a folder whose name merely contains the web folder's
// name ("www-old" for a web folder "www") is never taken for it.
#pragma once

#include <string>
#include <string_view>

namespace GlobalThings {

// True when `path` (absolute) is `folderPath` or lies below it.
bool PathLiesInFolder(std::string_view path, std::string_view folderPath);

// True when `path` is GlobalThings::thisWebFolderPath or lies below it.
bool IsInsideWebFolder(std::string_view path);

// The duplicate web folder: the folder named like the web folder inside
// GlobalThings::OptimizerOutputPath; empty while either is unknown.
std::string DuplicateWebFolderPath();

// True when `path` is the duplicate web folder or lies below it.
bool IsInsideDuplicateWebFolder(std::string_view path);

// The volume an absolute path lies on: the deepest mount point that holds
// it ("/" for the boot volume). Two paths lie on one volume when these match.
std::string VolumeOf(std::string_view path);

}  // namespace GlobalThings
