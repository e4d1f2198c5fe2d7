// Reading a text file: whole, or line by line. Text is bytes, as read; a
// decoding is the text layer's business.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/files/FolderItem.h"

namespace Platform {

class TextInputStream {
 public:
  // The file's contents, taken whole when it is opened; nullptr, with the
  // item's LastErrorCode set, when it cannot be read (missing, a folder,
  // no permission, vanished since it was listed). `lookedAt` is the item
  // as the caller has just looked at it (see OpenRegularFile).
  static std::unique_ptr<TextInputStream> Open(const FolderItem& item,
                                               const std::optional<ItemStatus>& lookedAt = std::nullopt);

  // The file's status as it was opened to be read: its dates are those of
  // the bytes read.
  const ItemStatus& Status() const { return status_; }

  // What ReadLine ends a line at. Empty (the default) takes CR LF, CR and
  // LF alike; otherwise exactly this text.
  void SetDelimiter(std::string delimiter) { delimiter_ = std::move(delimiter); }

  // The next line without its delimiter; empty at the end.
  std::string ReadLine();
  // Everything not yet read.
  std::string ReadAll();
  bool AtEnd() const { return position_ >= contents_.size(); }
  void Close() {}

 private:
  TextInputStream(std::string contents, const ItemStatus& status) : contents_(std::move(contents)), status_(status) {}

  std::string contents_;
  ItemStatus status_;
  std::size_t position_ = 0;
  std::string delimiter_;
};

// The file's bytes whole; nothing, with the item's LastErrorCode set, when
// it cannot be read.
std::optional<std::string> ReadFileBytes(const FolderItem& item);

}  // namespace Platform
