// Whole-file reads for the image codecs, bounded so that a huge file is
// refused before it is read. (Writes go through platform/files' atomic
// writer, so a failed write never leaves half an image behind.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes, or nothing when it cannot be read or is larger than
// maxBytes.
std::optional<Bytes> ReadBoundedFile(const std::string& path, std::uint64_t maxBytes);

}  // namespace Platform
