// Writing text files; see TextOutputStream.h.
#include "platform/files/TextOutputStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/files/WriteAll.h"

namespace Platform {
namespace {

// Buffered text is written out once it would reach this many bytes.
constexpr std::size_t kFlushAt = 64 * 1024;

}  // namespace

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& item, AtomicFile::Durability durability) {
  // A folder or a locked item is refused before any file is begun. A missing item has no status
  // and is created.
  if (const std::optional<ItemStatus> status = item.Status(); status && (status->directory || status->locked)) {
    item.RecordOutcome(status->directory ? EISDIR : EACCES);
    return nullptr;
  }
  auto file = AtomicFile::Begin(item.NativePath(), durability);
  if (file == nullptr) {
    item.RecordOutcome(errno);
    return nullptr;
  }
  item.RecordOutcome(0);
  return std::unique_ptr<TextOutputStream>(new TextOutputStream(std::move(file), -1));
}

std::unique_ptr<TextOutputStream> TextOutputStream::Append(const FolderItem& item) {
  // With O_APPEND, every write lands at the file's current end. A missing file is created with
  // 0666, less the umask.
  const int descriptor = open(item.NativePath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    item.RecordOutcome(errno);
    return nullptr;
  }
  item.RecordOutcome(0);
  return std::unique_ptr<TextOutputStream>(new TextOutputStream(nullptr, descriptor));
}

TextOutputStream::TextOutputStream(std::unique_ptr<AtomicFile> created, int appendDescriptor)
    : created_(std::move(created)), appendDescriptor_(appendDescriptor) {}

TextOutputStream::~TextOutputStream() {
  // A created file is committed only by Close; what was appended is kept.
  if (appendDescriptor_ >= 0) Close();
}

void TextOutputStream::Write(std::string_view text) {
  // With 60000 bytes pending, a text of 5536 bytes or more reaches 65536, so the buffer is flushed
  // and the text goes out directly.
  if (pending_.size() + text.size() < kFlushAt) {
    pending_ += text;
    return;
  }
  // A large text goes out as it lies, never copied into the buffer: a
  // page's whole output is written in one call.
  Flush();
  WriteOut(text);
}

void TextOutputStream::WriteLine(std::string_view text) {
  Write(text);
  Write(delimiter_);
}

void TextOutputStream::WriteOut(std::string_view text) {
  // After the first failure, error_ keeps its errno and every later write is skipped, so Close
  // reports that first error.
  if (error_ == 0 && !text.empty())
    error_ = created_ != nullptr ? created_->Write(text) : WriteAll(appendDescriptor_, text);
}

void TextOutputStream::Flush() {
  WriteOut(pending_);
  pending_.clear();
}

bool TextOutputStream::Close() {
  // Once the stream is closed, a further Close only returns the earlier outcome.
  if (created_ == nullptr && appendDescriptor_ < 0) return error_ == 0;
  Flush();
  if (created_ != nullptr) {
    // The file is committed only when every write succeeded; the reset drops the AtomicFile either
    // way.
    if (error_ == 0) error_ = created_->Commit(AtomicFile::Existing::Replace);
    created_.reset();
  } else {
    // A failing close is recorded only when nothing failed before it.
    if (close(appendDescriptor_) != 0 && error_ == 0) error_ = errno;
    appendDescriptor_ = -1;
  }
  return error_ == 0;
}

}  // namespace Platform
