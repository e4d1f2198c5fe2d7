// Decodes a PNG held in memory into plain RGBA samples, whatever its
// colour type, bit depth or interlacing, so that the reader and the
// optimizer see every image alike; or, where the file allows and the
// caller asks, into one index per pixel and the RGBA colour of each index,
// a quarter of the memory. Gamma and colour chunks are not applied: the
// samples are the file's own.
//
// Before libpng sees a file, it is cut after its last whole chunk, so a
// chunk header that declares more bytes than the file holds never makes
// libpng allocate them; text chunks, which never change the pixels, are
// not read at all.
#pragma once

#include "platform/images/FileBytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Platform {

struct DecodedPng {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // 8, or 16 when the file has 16-bit samples and they were kept. 16-bit
  // samples are stored big-endian.
  int sampleDepth = 8;
  // width x height pixels of R, G, B, A; empty when the image is indexed.
  Bytes rgba;
  // An indexed image: width x height indices, and the colour (R, G, B, A
  // from the high byte down) of each of the 256 indices.
  Bytes indices;
  std::vector<std::uint32_t> colours;
  // As stored in the file.
  int colorType = 0;
  int bitDepth = 0;
  bool hasTransparencyChunk = false;
  // The colour profile of an iCCP chunk that libpng accepted, inflated;
  // empty when there is none or it was rejected.
  Bytes iccProfile;
  // The payload of an eXIf chunk (a TIFF structure), empty when none.
  Bytes exif;

  bool StoredWithAlpha() const { return (colorType & 4) != 0; }
  bool Indexed() const { return !colours.empty(); }
  // Of the RGBA samples, also for an indexed image.
  std::size_t BytesPerPixel() const { return sampleDepth == 16 ? 8 : 4; }
  // Row y's RGBA samples: in `rgba`, or an indexed row expanded into
  // `scratch`.
  const std::uint8_t* RgbaRow(std::uint32_t y, Bytes& scratch) const;
  // Any pixel less than fully opaque.
  bool UsesTransparency() const;
};

enum class PngSamples {
  ReduceTo8Bits,
  Keep16Bits,
  // As Keep16Bits, but palette images and gray ones of up to 8 bits without
  // a transparent gray come indexed.
  IndexedWhereTheyFit,
};

// Nothing when the bytes are no readable PNG, when a critical chunk is
// damaged, or when the declared size is beyond what the file can hold.
std::optional<DecodedPng> DecodePng(const Bytes& file, PngSamples samples);

// A fingerprint of an image's size, sample depth and RGBA samples (also of
// an indexed image), so that two images can be compared without holding
// both in memory.
using PixelDigest = std::array<std::uint8_t, 32>;
PixelDigest DigestOfPixels(const DecodedPng& image);
// The digest DigestOfPixels gives for DecodePng(file, Keep16Bits), read one
// row at a time so that no full copy of the pixels is made. Nothing when
// the file does not decode, and for interlaced files (which need the whole
// image in memory).
std::optional<PixelDigest> DigestOfPngPixels(const Bytes& file);

}  // namespace Platform
