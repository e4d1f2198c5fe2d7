// See WriteAll.h.
#include "platform/files/WriteAll.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace Platform {

int WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int CopyAll(int from, int to) {
  std::vector<char> buffer(256 * 1024);
  for (;;) {
    const ssize_t got = read(from, buffer.data(), buffer.size());
    if (got == 0) return 0;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (const int error = WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got))); error != 0)
      return error;
  }
}

}  // namespace Platform
