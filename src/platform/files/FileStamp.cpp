/*
 * Takes one lstat of the path and packs its device, inode, size and modification time (seconds
 * plus nanoseconds) into a FileStamp; a failed lstat gives none.
 */
#include "platform/files/FileStamp.h"

#include <sys/stat.h>

namespace Platform {

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{
      .device = status.st_dev,
      .inode = status.st_ino,
      .size = status.st_size,
      .modified = std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)};
}

}  // namespace Platform
