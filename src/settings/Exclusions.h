// Whether a name or a file is excluded from optimizing by the names the
// user listed on the Filters tab (GlobalThings::ExcludedFilesFolders,
// entries separated by character 12).
//
// A name is excluded when it equals a whole entry: excluding "old images"
// excludes neither "images" nor "old". Letter case counts while the check
// box CaseSensitive is on.
#pragma once

#include "platform/files/FolderItem.h"

#include <string>

namespace GlobalThings {

// Entries are compared in their unescaped form ("[" and "]" for "!@{" and
// "!@}"), whichever form the global holds at the moment.
bool IsExcludedName(const std::string& name);

// Whether a file lies in an excluded folder: its parent folder while the
// check box NestedFolders is off, else the nearest five enclosing folders.
// Only folders below the web folder (for an item of the duplicate web
// folder, below that) are tested: the web folder itself and the folders
// above it never exclude anything. A file outside both has its five nearest
// folders tested. First turns the escapes in the global back into "[" and
// "]" in place. A null file throws Platform::NilObjectException.
bool ExcludeNestedFiles(const Platform::FolderItemPtr& file);

}  // namespace GlobalThings
