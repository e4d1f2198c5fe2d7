// What writing a file changes: the file that stands at a path (its device
// and inode, which a replacement renamed into place changes), its size and
// its modification time. Two equal stamps of one path mean that nothing was
// written there in between; unlike the status change time, the stamp does
// not move when only the file's permissions are set.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t size = 0;
  std::chrono::nanoseconds modified{};
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the item at the path, a link taken as itself; none when
// nothing is there.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace Platform
