/*
 * Builds an in-memory PNG of all-zero rows in 1-bit grayscale. The raw rows are deflated by zlib
 * at best compression into one IDAT chunk, placed after the signature and an IHDR chunk carrying
 * the width and height. Zero rows compress to almost nothing, so even a huge declared size gives a
 * small file.
 */
#include "BlankPng.h"

#include "platform/images/PngChunks.h"

#include <zlib.h>

namespace TestSupport {

Platform::Bytes BlankGrayPng(std::uint32_t width, std::uint32_t height) {
  // Each row: filter type 0, then width bits of zero.
  const Platform::Bytes rows(std::size_t{height} * ((width + 7) / 8 + 1), 0);
  // Each row holds (width + 7) / 8 data bytes plus the filter byte, so width 10 gives 3 bytes a
  // row. compressBound sizes the buffer for the worst case, and it is then cut to the length
  // compress2 reports.
  uLongf length = compressBound(static_cast<uLong>(rows.size()));
  Platform::Bytes idat(length);
  compress2(idat.data(), &length, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
  idat.resize(length);

  Platform::Bytes file(std::begin(Platform::kPngSignature), std::end(Platform::kPngSignature));
  Platform::Bytes header;
  // Width and height are written big-endian, most significant byte first.
  for (std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(value >> shift));
  // Bit depth 1 and colour type 0 (grayscale), then compression, filter and interlace method 0.
  header.insert(header.end(), {1, 0, 0, 0, 0});
  Platform::AppendPngChunk(file, "IHDR", header);
  Platform::AppendPngChunk(file, "IDAT", idat);
  // The IEND chunk carries no data.
  Platform::AppendPngChunk(file, "IEND", nullptr, 0);
  return file;
}

}  // namespace TestSupport
