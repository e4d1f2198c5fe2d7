// An item's status (ItemStatus, FolderItem.h) from one statx look, at a
// path or at a file already open.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/files/FolderItem.h"

namespace Platform {

// What every look asks of the file system: enough for each ItemStatus field.
inline constexpr unsigned kItemStatusMask = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_BTIME;

ItemStatus AsItemStatus(const struct statx& status);

// The status of the item at path as stored (a symbolic link as itself),
// or nothing with errno set.
std::optional<struct statx> StoredStatusAt(const std::string& path);

// The open file's status, or nothing with errno set.
std::optional<ItemStatus> StatusOfOpenFile(int descriptor);

}  // namespace Platform
