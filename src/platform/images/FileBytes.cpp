#include "platform/images/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace Platform {

std::optional<Bytes> ReadBoundedFile(const std::string& path, std::uint64_t maxBytes) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<Bytes> result;
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uint64_t>(status.st_size) <= maxBytes) {
    Bytes bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    bool failed = false;
    while (filled < bytes.size()) {
      const ssize_t got = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
      if (got < 0 && errno == EINTR) continue;
      // A read error is a failure; an early end means the file shrank
      // meanwhile, and what it holds now is what was read.
      failed = got < 0;
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    if (!failed) result = std::move(bytes);
  }
  ::close(descriptor);
  return result;
}

}  // namespace Platform
