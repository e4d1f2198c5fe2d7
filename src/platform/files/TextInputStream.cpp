// Reading text files; see TextInputStream.h.
#include "platform/files/TextInputStream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/files/RegularFileReading.h"

namespace Platform {
namespace {

// What a file that grew past its status is read on in, at least.
constexpr std::size_t kMinimumReadPiece = 65536;

// Returns 0 or an errno.
int ReadWhole(const std::string& path, const std::optional<ItemStatus>& lookedAt, std::string& contents,
              ItemStatus& status) {
  const int descriptor = OpenRegularFile(path, lookedAt, status);
  if (descriptor < 0) return errno;
  // The bytes go straight into the contents. A read that ends exactly at
  // the length the open file's status gave reached its end: asking once
  // more, only to be told so, would cost a call per file.
  const auto length = static_cast<std::size_t>(std::max<std::int64_t>(status.length, 0));
  contents.resize(length + 1);
  std::size_t filled = 0;
  int error = 0;
  for (;;) {
    if (filled == contents.size()) contents.resize(std::max(contents.size() * 2, kMinimumReadPiece));
    const ssize_t got = read(descriptor, contents.data() + filled, contents.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    filled += static_cast<std::size_t>(got);
    if (got == 0 || (filled == length && filled < contents.size())) break;
  }
  close(descriptor);
  contents.resize(filled);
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
