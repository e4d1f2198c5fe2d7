// The lossless ways of storing one image as PNG samples: the colour types,
// bit depths and palettes that hold exactly its pixels, as the reduction
// rules allow, and the packing of its pixels into scanlines of one of them.
#pragma once

#include "platform/images/PngDecoder.h"

#include <string>
#include <vector>

namespace Platform {

struct PngRepresentation {
  int colorType = 6;
  int bitDepth = 8;
  // PLTE (RGB triples) and tRNS payloads; empty when the form has none.
  Bytes palette;
  Bytes transparency;

  std::string Describe() const;
};

struct ReductionRules {
  bool colorType = true;
  bool bitDepth = true;
  bool palette = true;
  // A kept colour profile fixes the kind of colour type: a PNG with a
  // colour profile must stay in colour (RGB, palette), one with a gray
  // profile must stay gray.
  bool gray = true;
  bool colour = true;
  int inputColorType = 6;
  int inputBitDepth = 8;
  // The input's own PLTE and tRNS, kept verbatim when palettes may not be
  // reduced.
  Bytes inputPalette;
  Bytes inputTransparency;
};

// 16-bit samples whose two bytes are all equal, as 8-bit samples.
bool FitsInEightBits(const DecodedPng& image);
// Makes such an image 8-bit in place, without a second copy.
void ReduceToEightBits(DecodedPng& image);

// The candidate forms, the most compact first. `paletteOrders` asks for
// more than one ordering of a built palette.
std::vector<PngRepresentation> LosslessRepresentations(const DecodedPng& image, const ReductionRules& rules,
                                                       bool paletteOrders);

struct PngScanlines {
  Bytes rows;  // height rows of rowBytes, without filter bytes
  std::size_t rowBytes = 0;
  std::uint32_t height = 0;
  // Bytes per complete pixel, at least 1: the distance PNG filters look back.
  std::size_t filterUnit = 1;

  const std::uint8_t* Row(std::uint32_t y) const { return rows.data() + y * rowBytes; }
};

// True when the form's scanlines are the decoded samples as they stand:
// RGBA at the decoded sample depth (never for an indexed image).
bool IsDecodedLayout(const DecodedPng& image, const PngRepresentation& form);

PngScanlines PackScanlines(const DecodedPng& image, const PngRepresentation& form);
// The scanlines of the decoded layout, taking over the image's samples
// instead of copying them.
PngScanlines TakeDecodedScanlines(DecodedPng& image);

}  // namespace Platform
