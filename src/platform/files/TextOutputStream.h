// Writing a text file, created afresh or appended to. Text is bytes.
//
// A created file replaces its namesake only when the stream is closed
// without error, so a failed write never leaves half a file in place of
// the old one; a stream dropped without Close leaves the old file as it
// was. Appending writes in place (the old contents are never touched).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/files/AtomicFile.h"
#include "platform/files/FolderItem.h"

namespace Platform {

class TextOutputStream {
 public:
  // nullptr, with the item's LastErrorCode set, when the file cannot be
  // made (its folder is missing, it is a folder or locked, no permission).
  static std::unique_ptr<TextOutputStream> Create(const FolderItem& item,
                                                  AtomicFile::Durability durability = AtomicFile::Durability::Synced);
  // Opens the file for appending, creating it when it is missing.
  static std::unique_ptr<TextOutputStream> Append(const FolderItem& item);

  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  // What WriteLine ends a line with; CR unless set, the system's line end.
  void SetDelimiter(std::string delimiter) { delimiter_ = std::move(delimiter); }

  void Write(std::string_view text);
  void WriteLine(std::string_view text);

  // Writes everything out; true when every write and the close succeeded.
  // Later calls do nothing.
  bool Close();
  // 0, or the errno of the first write or close that failed.
  int LastErrorCode() const { return error_; }

 private:
  TextOutputStream(std::unique_ptr<AtomicFile> created, int appendDescriptor);
  void WriteOut(std::string_view text);
  void Flush();

  std::unique_ptr<AtomicFile> created_;
  int appendDescriptor_;
  std::string pending_;
  int error_ = 0;
  std::string delimiter_ = "\r";
};

}  // namespace Platform
