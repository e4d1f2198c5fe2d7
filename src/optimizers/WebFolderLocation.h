#pragma once

// Whether an item lies inside the web folder. The test compares whole path
// components, ignoring letter case as the original file system did, so a
// folder whose name merely contains the web folder's name ("www-old" for a
// web folder "www") is never taken for it.

#include <string_view>

namespace OptimizeModule {

// True when `path` (absolute) is GlobalThings::thisWebFolderPath or lies
// below it.
bool IsInsideWebFolder(std::string_view path);

// True when `path` lies in the duplicate web folder: the folder named like
// the web folder inside GlobalThings::OptimizerOutputPath.
bool IsInsideDuplicateWebFolder(std::string_view path);

// The same test for any folder.
bool PathLiesInFolder(std::string_view path, std::string_view folderPath);

}  // namespace OptimizeModule
