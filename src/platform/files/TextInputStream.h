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
  // no permission, vanished since it was listed).
  static std::unique_ptr<TextInputStream> Open(const FolderItem& item);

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
  explicit TextInputStream(std::string contents) : contents_(std::move(contents)) {}

  std::string contents_;
  std::size_t position_ = 0;
  std::string delimiter_;
};

// The file's bytes whole; nothing, with the item's LastErrorCode set, when
// it cannot be read.
std::optional<std::string> ReadFileBytes(const FolderItem& item);

}  // namespace Platform
