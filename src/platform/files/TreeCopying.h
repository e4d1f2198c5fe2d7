// Making the items of a copy of a folder tree. A copy's items take their
// originals' names exactly, so that two names that differ only in letter
// case, which a folder on this system may hold, both get theirs: only the
// very name refuses (EEXIST), where FolderItem's own copies refuse a name
// taken ignoring case. Links are copied as links, and what is neither a
// file, a folder nor a link is told apart so that nothing opens it. Each
// records its outcome in the item's LastErrorCode. A test may have a place
// refuse names as a disk that ignores case does (CaseBlindFolders.h).
#pragma once

#include "platform/files/FolderItem.h"

#include <optional>
#include <string>

namespace Platform {

// Neither a regular file, a folder nor a link: a named pipe, a socket or a
// device.
bool IsSpecialFile(const FolderItem& item);

// Where a link points, as stored; nothing for an item that is no link.
std::optional<std::string> LinkTarget(const FolderItem& item);

// Copies the file into the folder under its own name, keeping what
// FolderItem::CopyFileTo keeps; a failed copy leaves nothing behind.
bool CopyFileExactly(FolderItem& file, const FolderItem& folder);

// Makes a link that points where `link` points, into the folder under its
// own name, with the link's modification date; what it points to is never
// read. EINVAL when `link` is no link.
bool CopyLinkExactly(FolderItem& link, const FolderItem& folder);

// Makes the folder at the item's path.
bool CreateFolderExactly(FolderItem& folder);

}  // namespace Platform
