// See ItemStatusReading.h.
#include "platform/files/ItemStatusReading.h"

namespace Platform {
namespace {

// Whole seconds and nanoseconds are added into one FileTime, so 5 s and 250000000 ns give 5.25 s.
FileTime AsFileTime(const statx_timestamp& t) {
  return FileTime(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
}

}  // namespace

ItemStatus AsItemStatus(const struct statx& status) {
  const bool directory = S_ISDIR(status.stx_mode);
  const bool alias = S_ISLNK(status.stx_mode);
  // A file system that gives no birth time leaves STATX_BTIME out of stx_mask, and created then
  // takes the modification time. A link is never locked, and a folder's length is always 0.
  return {
      .directory = directory,
      .alias = alias,
      .special = !directory && !alias && !S_ISREG(status.stx_mode),
      .locked = !alias && (status.stx_mode & S_IWUSR) == 0,
      .length = directory ? 0 : static_cast<std::int64_t>(status.stx_size),
      .created = AsFileTime((status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime),
      .modified = AsFileTime(status.stx_mtime),
  };
}

std::optional<struct statx> StoredStatusAt(const std::string& path) {
  struct statx status {};
  // AT_SYMLINK_NOFOLLOW gives a link's own status, not its target's.
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, kItemStatusMask, &status) != 0) return std::nullopt;
  return status;
}

std::optional<ItemStatus> StatusOfOpenFile(int descriptor) {
  struct statx status {};
  // The empty path with AT_EMPTY_PATH makes statx look at the descriptor itself.
  if (statx(descriptor, "", AT_EMPTY_PATH, kItemStatusMask, &status) != 0) return std::nullopt;
  return AsItemStatus(status);
}

}  // namespace Platform
