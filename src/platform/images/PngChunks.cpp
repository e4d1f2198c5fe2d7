/*
 * Walks and writes PNG chunks, each a 4-byte big-endian length, a 4-byte type, the data and a
 * CRC-32 over type and data. Listed chunks point into the file's buffer, so they last only as long
 * as that buffer does.
 */
#include "platform/images/PngChunks.h"

#include <zlib.h>

#include <algorithm>

namespace Platform {
namespace {

void AppendBigEndian32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

bool HasPngSignature(const Bytes& file) {
  return file.size() >= sizeof kPngSignature &&
         std::equal(std::begin(kPngSignature), std::end(kPngSignature), file.begin());
}

std::optional<std::vector<PngChunk>> ListPngChunks(const Bytes& file) {
  if (!HasPngSignature(file)) return std::nullopt;
  std::vector<PngChunk> chunks;
  std::size_t position = sizeof kPngSignature;
  // Twelve bytes are the least a chunk takes: length, type and CRC around empty data.
  while (file.size() - position >= 12) {
    const std::uint32_t length = ReadBigEndian32(&file[position]);
    // The length is compared with the remaining span, so a huge length cannot overflow a sum.
    if (length > file.size() - position - 12) break;
    PngChunk chunk;
    chunk.type.assign(reinterpret_cast<const char*>(&file[position + 4]), 4);
    chunk.data = &file[position + 8];
    chunk.length = length;
    const uLong crc = crc32(0, &file[position + 4], length + 4);
    chunk.crcMatches = crc == ReadBigEndian32(&file[position + 8 + length]);
    chunks.push_back(chunk);
    position += 12 + std::size_t{length};
    if (chunk.type == "IEND") break;
  }
  return chunks;
}

std::size_t LengthOfWholeChunks(const Bytes& file) {
  const auto chunks = ListPngChunks(file);
  if (!chunks) return 0;
  if (chunks->empty()) return sizeof kPngSignature;
  const PngChunk& last = chunks->back();
  // This is the end of the last chunk's CRC: data at offset 16 with length 13 gives 33.
  return static_cast<std::size_t>(last.data - file.data()) + last.length + 4;
}

void AppendPngChunk(Bytes& file, const char (&type)[5], const std::uint8_t* data, std::size_t length) {
  AppendBigEndian32(file, static_cast<std::uint32_t>(length));
  const std::size_t typeStart = file.size();
  file.insert(file.end(), type, type + 4);
  if (length > 0) file.insert(file.end(), data, data + length);
  // The written CRC covers the type and data just appended, which is what the listing checks.
  AppendBigEndian32(file, static_cast<std::uint32_t>(crc32(0, &file[typeStart], static_cast<uInt>(length + 4))));
}

}  // namespace Platform
