// See RegularFileReading.h.
#include "platform/files/RegularFileReading.h"

#include "platform/files/ItemStatusReading.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace Platform {
namespace {

// The size of the pieces a file is compared in.
constexpr std::size_t kComparedPiece = 64 * 1024;

// 0 for a regular file, else the errno that refuses it.
int RefusalOf(mode_t mode) {
  if (S_ISREG(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : EINVAL;
}

int RefusalOf(const ItemStatus& status) {
  if (status.directory) return EISDIR;
  return status.special ? EINVAL : 0;
}

// Whether a look found a regular file itself, not through a link.
bool IsRegularFile(const std::optional<ItemStatus>& lookedAt) {
  return lookedAt && !lookedAt->directory && !lookedAt->alias && !lookedAt->special;
}

bool IsRegularOfLength(const struct stat& status, std::size_t length) {
  return S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) == length;
}

// The item at `path` opened for reading, once a look through links found
// it a regular file (unless the caller's look just did); -1 with errno set.
int OpenLookedAt(const std::string& path, bool seenRegular) {
  if (!seenRegular) {
    struct stat before {};
    if (stat(path.c_str(), &before) != 0) return -1;
    if (const int refusal = RefusalOf(before.st_mode); refusal != 0) {
      errno = refusal;
      return -1;
    }
  }
  // Not blocking, should the item have turned into a pipe since: the open
  // then returns at once and the open file's status refuses it. The flag
  // changes nothing for the regular file it lets through.
  return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

// The descriptor, or -1 with errno set once it is closed when `refusal`
// (an errno) refuses it.
int KeptUnlessRefused(int descriptor, int refusal) {
  if (refusal == 0) return descriptor;
  close(descriptor);
  errno = refusal;
  return -1;
}

// The item at the path, looked at and found a regular file of the bytes'
// length, opened
// (never through a link, never waiting on a pipe that took its place) and
// its bytes compared up to their first difference.
bool OpenedFileHoldsExactly(const std::string& path, std::string_view bytes) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0) return false;
  struct stat status {};
  bool same = fstat(descriptor, &status) == 0 && IsRegularOfLength(status, bytes.size());
  std::string piece(std::min(bytes.size(), kComparedPiece), '\0');
  for (std::size_t offset = 0; same && offset < bytes.size();) {
    const ssize_t got = read(descriptor, piece.data(), std::min(piece.size(), bytes.size() - offset));
    if (got < 0 && errno == EINTR) continue;
    const auto length = static_cast<std::size_t>(got);
    same = got > 0 && std::memcmp(piece.data(), bytes.data() + offset, length) == 0;
    offset += length;
  }
  close(descriptor);
  return same;
}

}  // namespace

int OpenRegularFile(const std::string& path, struct stat& status, bool seenRegular) {
  const int descriptor = OpenLookedAt(path, seenRegular);
  if (descriptor < 0) return -1;
  return KeptUnlessRefused(descriptor, fstat(descriptor, &status) == 0 ? RefusalOf(status.st_mode) : errno);
}

int OpenRegularFile(const std::string& path, const std::optional<ItemStatus>& lookedAt, ItemStatus& opened) {
  const int descriptor = OpenLookedAt(path, IsRegularFile(lookedAt));
  if (descriptor < 0) return -1;
  const std::optional<ItemStatus> status = StatusOfOpenFile(descriptor);
  if (!status) return KeptUnlessRefused(descriptor, errno);
  opened = *status;
  return KeptUnlessRefused(descriptor, RefusalOf(opened));
}

bool HoldsExactly(const std::string& path, std::string_view bytes, const std::optional<ItemStatus>& lookedAt) {
  return IsRegularFile(lookedAt) && static_cast<std::size_t>(lookedAt->length) == bytes.size() &&
         OpenedFileHoldsExactly(path, bytes);
}

}  // namespace Platform
