// Where an item really lies: its absolute path with every symbolic link on
// the way resolved and no "." or ".." left, so that two paths can be
// compared for the folders they really name.
#pragma once

#include <optional>
#include <string>

namespace Platform {

// Nothing when the item does not exist or a folder on the way cannot be
// searched.
std::optional<std::string> RealPath(const std::string& path);

}  // namespace Platform
