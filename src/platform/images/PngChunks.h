// The chunk layer of the PNG format: listing a file's chunks (with their
// CRCs checked) and appending chunks to a file being written.
#pragma once

#include "platform/images/FileBytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

inline constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct PngChunk {
  std::string type;
  const std::uint8_t* data = nullptr;
  std::uint32_t length = 0;
  bool crcMatches = false;
};

bool HasPngSignature(const Bytes& file);

// The 32-bit number at `bytes`, most significant byte first, as PNG stores
// lengths, CRCs and header fields.
inline std::uint32_t ReadBigEndian32(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// The chunks up to IEND or the end of the file; nothing when the file is no
// PNG. A chunk that runs past the end of the file ends the list.
std::optional<std::vector<PngChunk>> ListPngChunks(const Bytes& file);

// The bytes from the signature through the last chunk that lies whole in
// the file. A decoder given only these never meets a chunk length that
// runs past the end, which libpng would allocate before reading.
std::size_t LengthOfWholeChunks(const Bytes& file);

// The chunk's payload, copied.
inline Bytes PayloadOf(const PngChunk& chunk) { return Bytes(chunk.data, chunk.data + chunk.length); }

void AppendPngChunk(Bytes& file, const char (&type)[5], const std::uint8_t* data, std::size_t length);
inline void AppendPngChunk(Bytes& file, const char (&type)[5], const Bytes& data) {
  AppendPngChunk(file, type, data.data(), data.size());
}

}  // namespace Platform
