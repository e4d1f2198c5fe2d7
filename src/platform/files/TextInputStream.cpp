// Reading text files; see TextInputStream.h.
#include "platform/files/TextInputStream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/files/RegularFileReading.h"

namespace Platform {
namespace {

// Returns 0 or an errno.
int ReadWhole(const std::string& path, const std::optional<ItemStatus>& lookedAt, std::string& contents,
              ItemStatus& status) {
  const int descriptor = OpenRegularFile(path, lookedAt, status);
  if (descriptor < 0) return errno;
  int error = 0;
  contents.reserve(static_cast<std::size_t>(status.length));
  std::vector<char> buffer(65536);
  while (error == 0) {
    const ssize_t got = read(descriptor, buffer.data(), buffer.size());
    if (got == 0) break;
    if (got < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    contents.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(descriptor);
  return error;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const FolderItem& item) {
  std::string contents;
  ItemStatus status;
  if (!item.RecordOutcome(ReadWhole(item.NativePath(), std::nullopt, contents, status))) return std::nullopt;
  return contents;
}

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& item,
                                                       const std::optional<ItemStatus>& lookedAt) {
  std::string contents;
  ItemStatus status;
  if (!item.RecordOutcome(ReadWhole(item.NativePath(), lookedAt, contents, status))) return nullptr;
  return std::unique_ptr<TextInputStream>(new TextInputStream(std::move(contents), status));
}

std::string TextInputStream::ReadLine() {
  if (AtEnd()) return {};
  std::size_t end, next;
  if (delimiter_.empty()) {
    end = contents_.find_first_of("\r\n", position_);
    if (end == std::string::npos) end = contents_.size();
    next = end + (contents_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  } else {
    end = contents_.find(delimiter_, position_);
    if (end == std::string::npos) end = contents_.size();
    next = end + delimiter_.size();
  }
  std::string line = contents_.substr(position_, end - position_);
  position_ = std::min(next, contents_.size());
  return line;
}

std::string TextInputStream::ReadAll() {
  // The rest is handed over rather than copied: a page's whole text comes
  // this way, and the stream may outlive the read.
  contents_.erase(0, std::min(position_, contents_.size()));
  position_ = 0;
  return std::exchange(contents_, std::string());
}

}  // namespace Platform
