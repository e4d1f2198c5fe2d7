// Opening a file to read its bytes. Only a regular file is ever opened: a
// named pipe would wait for a writer that may never come, and a device or
// socket is no file's contents. Links are followed, as reading does.
#pragma once

#include <sys/stat.h>

#include "platform/files/FolderItem.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Opens the regular file at `path` for reading and fills `status` with its
// status. Returns the descriptor, or -1 with errno set: EISDIR for a
// folder, EINVAL for an item that is no regular file (a pipe, socket or
// device, which is never opened). `seenRegular`: the caller has just found
// the item a regular file itself, not a link, nothing that could change it
// done since; it is opened without a look of its own, the open file's
// status refusing it all the same should it have changed since.
int OpenRegularFile(const std::string& path, struct stat& status, bool seenRegular = false);

// The same, giving the open file's status as an ItemStatus. `lookedAt` is
// the item as the caller has just looked at it, nothing that could change
// it done since (nothing when it has not looked): a regular file itself,
// not a link, is opened without a look of its own, the open file's status
// refusing it all the same should it have changed since.
int OpenRegularFile(const std::string& path, const std::optional<ItemStatus>& lookedAt, ItemStatus& opened);

// Whether the item at `path` is a regular file, itself and not through a
// link, whose bytes are exactly `bytes`, judged first by its status as the
// caller has just looked at it (nothing when nothing stood there): a file
// of another length, or no regular file, is never opened; a file of the
// same length is read only up to its first difference.
bool HoldsExactly(const std::string& path, std::string_view bytes, const std::optional<ItemStatus>& lookedAt);

}  // namespace Platform
