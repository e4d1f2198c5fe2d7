#include "platform/images/PngWorkMemory.h"

#include "platform/images/PngChunks.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr int kColourTypeMaskColour = 2;
constexpr int kColourTypeMaskAlpha = 4;
constexpr int kColourTypePalette = 3;

struct PngHeader {
  std::uint64_t pixels = 0;
  int bitDepth = 0;
  int colourType = 0;
  bool transparencyChunk = false;
};

std::optional<PngHeader> ReadHeader(const Bytes& file) {
  const auto chunks = ListPngChunks(file);
  if (!chunks || chunks->empty() || chunks->front().type != "IHDR" || chunks->front().length < 13) return std::nullopt;
  const std::uint8_t* ihdr = chunks->front().data;
  PngHeader header;
  header.pixels = std::uint64_t{ReadBigEndian32(ihdr)} * ReadBigEndian32(ihdr + 4);
  header.bitDepth = ihdr[8];
  header.colourType = ihdr[9];
  for (const PngChunk& chunk : *chunks) {
    if (chunk.type == "IDAT") break;
    if (chunk.type == "tRNS") header.transparencyChunk = true;
  }
  return header;
}

// The picture read for the mask test: RGBA samples, then a copy in the
// picture's own format while they are still held.
std::uint64_t PictureBytesPerPixel(const PngHeader& header) {
  const bool masked = (header.colourType & kColourTypeMaskAlpha) != 0 || header.transparencyChunk;
  const bool gray = (header.colourType & kColourTypeMaskColour) == 0;
  return 4 + (masked ? 4 : (gray ? 1 : 3));
}

// The optimizer's decode (one index a pixel where the image allows, RGBA
// otherwise) and the packed forms and trials made from it.
std::uint64_t OptimizerBytesPerPixel(const PngHeader& header) {
  const bool indexed = header.colourType == kColourTypePalette ||
                       (header.colourType == 0 && header.bitDepth <= 8 && !header.transparencyChunk);
  if (indexed) return 2;
  return header.bitDepth == 16 ? 12 : 6;
}

}  // namespace

std::optional<ImageWork> EstimatePngWork(const Bytes& file) {
  const auto header = ReadHeader(file);
  if (!header) return std::nullopt;
  return ImageWorkOf(header->pixels, file.size() + header->pixels * std::max(PictureBytesPerPixel(*header),
                                                                             OptimizerBytesPerPixel(*header)));
}

}  // namespace Platform
