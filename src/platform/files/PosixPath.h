// Small helpers on absolute POSIX paths as file items hold them: no
// trailing "/" except on the root, no empty, "." or ".." components.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The path in the form file items hold, or nothing when it is not an
// absolute path or names "." or "..".
std::optional<std::string> NormalisedPath(std::string_view path);

std::string JoinPath(std::string_view folder, std::string_view name);

// The last component; empty for the root.
std::string LastComponent(std::string_view path);

// The path of the folder that holds the item; empty for the root.
std::string ParentPath(std::string_view path);

// A name one folder entry can bear: not empty, not "." or "..", no "/" and
// no NUL.
bool IsValidName(std::string_view name);

}  // namespace Platform
