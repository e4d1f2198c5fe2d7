// See RegularFileReading.h.
#include "platform/files/RegularFileReading.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {
namespace {

// 0 for a regular file, else the errno that refuses it.
int RefusalOf(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return 0;
  return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
}

}  // namespace

int OpenRegularFile(const std::string& path, struct stat& status) {
  if (stat(path.c_str(), &status) != 0) return -1;
  if (const int refusal = RefusalOf(status); refusal != 0) {
    errno = refusal;
    return -1;
  }
  // Not blocking, should the item have turned into a pipe since: the open
  // then returns at once and the check below refuses it. The flag changes
  // nothing for the regular file it lets through.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return -1;
  const int refusal = fstat(descriptor, &status) == 0 ? RefusalOf(status) : errno;
  if (refusal != 0) {
    close(descriptor);
    errno = refusal;
    return -1;
  }
  return descriptor;
}

}  // namespace Platform
