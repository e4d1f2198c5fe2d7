// Renaming that never replaces an existing item, as on the original file
// system, where a rename onto a taken name fails.
#pragma once

#include <string>

namespace Platform {

// Returns 0, or the errno of the failure (EEXIST when `to` is taken).
int RenameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace Platform
