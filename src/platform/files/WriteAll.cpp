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

namespace {

// The pieces a copy through this process moves at a time.
constexpr std::size_t kReadPiece = 256 * 1024;
// The most one copy in the kernel is asked for at a time.
constexpr std::size_t kKernelPiece = std::size_t{1} << 30;

int CopyByReading(int from, int to) {
  std::vector<char> buffer(kReadPiece);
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

}  // namespace

int CopyAll(int from, int to) {
  // In the kernel where it can be, so the bytes never pass through this
  // process. A file system that refuses the first piece (another file
  // system's descriptor, a kind of file it cannot copy so), or that reports
  // nothing to copy from a file that may well hold some, leaves the copy to
  // reading and writing, which ends or fails as it would on its own.
  bool copiedAny = false;
  for (;;) {
    const ssize_t copied = copy_file_range(from, nullptr, to, nullptr, kKernelPiece, 0);
    if (copied > 0) {
      copiedAny = true;
      continue;
    }
    if (copied < 0 && errno == EINTR) continue;
    if (!copiedAny) return CopyByReading(from, to);
    return copied == 0 ? 0 : errno;
  }
}

}  // namespace Platform
