// Whole-file reads and safe whole-file writes for the image codecs. A
// written file first goes to a private temporary name in the target's
// folder and is renamed over the target only once it is complete, so a
// failed write never leaves half an image behind.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes, or nothing when it cannot be read or is larger than
// maxBytes.
std::optional<Bytes> ReadFileBytes(const std::string& path, std::uint64_t maxBytes);

// A temporary file beside `target`, opened for writing; Commit renames it
// over the target, and a file never committed is removed.
class ReplacingFile {
 public:
  explicit ReplacingFile(const std::string& target);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Null when the temporary file could not be created.
  std::FILE* stream() const { return stream_; }
  bool Commit();

 private:
  void Discard();

  std::string target_;
  std::string temporaryPath_;
  std::FILE* stream_ = nullptr;
};

bool WriteFileBytes(const std::string& path, const Bytes& bytes);

}  // namespace Platform
