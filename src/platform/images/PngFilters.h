// PNG scanline filtering: the five filter types, and the strategies that
// choose one per row. Which strategy compresses best depends on the image,
// so the optimizer tries several.
#pragma once

#include "platform/images/PngRepresentation.h"

namespace Platform {

enum class FilterStrategy {
  None,
  Sub,
  Up,
  Average,
  Paeth,
  // Per row, the filter whose output has the smallest sum of magnitudes.
  MinimumSum,
  // Per row, the filter whose output bytes have the lowest entropy.
  Entropy,
};

const char* NameOf(FilterStrategy strategy);

// The filtered stream: every row preceded by its filter type byte.
Bytes FilterScanlines(const PngScanlines& lines, FilterStrategy strategy);
// The part of that stream for `count` rows from `first` on, into `out`
// (replacing what it holds), so that a compressor can take the stream
// piece by piece.
void FilterRows(const PngScanlines& lines, FilterStrategy strategy, std::uint32_t first, std::uint32_t count,
                Bytes& out);

}  // namespace Platform
