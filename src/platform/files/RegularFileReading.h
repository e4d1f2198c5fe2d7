// Opening a file to read its bytes. Only a regular file is ever opened: a
// named pipe would wait for a writer that may never come, and a device or
// socket is no file's contents. Links are followed, as reading does.
#pragma once

#include <sys/stat.h>

#include <string>

namespace Platform {

// Opens the regular file at `path` for reading and fills `status` with its
// status. Returns the descriptor, or -1 with errno set: EISDIR for a
// folder, EINVAL for an item that is no regular file (a pipe, socket or
// device, which is never opened).
int OpenRegularFile(const std::string& path, struct stat& status);

}  // namespace Platform
