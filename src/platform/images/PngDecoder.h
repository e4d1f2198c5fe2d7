// Decodes a PNG held in memory into plain RGBA samples, whatever its
// colour type, bit depth or interlacing, so that the reader and the
// optimizer see every image alike. Gamma and colour chunks are not
// applied: the samples are the file's own.
#pragma once

#include "platform/images/FileBytes.h"

#include <cstdint>
#include <optional>

namespace Platform {

struct DecodedPng {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // 8, or 16 when the file has 16-bit samples and they were kept. 16-bit
  // samples are stored big-endian.
  int sampleDepth = 8;
  // width x height pixels of R, G, B, A.
  Bytes rgba;
  // As stored in the file.
  int colorType = 0;
  int bitDepth = 0;
  bool hasTransparencyChunk = false;

  bool StoredWithAlpha() const { return (colorType & 4) != 0; }
  std::size_t BytesPerPixel() const { return sampleDepth == 16 ? 8 : 4; }
  // Any pixel less than fully opaque.
  bool UsesTransparency() const;
};

enum class PngSamples { ReduceTo8Bits, Keep16Bits };

// Nothing when the bytes are no readable PNG, when a critical chunk is
// damaged, or when the declared size is beyond what the file can hold.
std::optional<DecodedPng> DecodePng(const Bytes& file, PngSamples samples);

}  // namespace Platform
