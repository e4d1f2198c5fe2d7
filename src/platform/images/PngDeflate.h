// Compression of a filtered PNG stream into the zlib data of IDAT: zlib
// with a chosen strategy for the trials, zopfli for the highest level.
#pragma once

#include "platform/images/FileBytes.h"

#include <functional>
#include <optional>

namespace Platform {

struct ZlibSettings {
  int level = 9;
  int strategy = 0;  // Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE
  int memoryLevel = 9;
};

// Compresses data that `nextPiece` hands over piece by piece, so that it is
// never whole in memory: it fills the (empty) buffer with the next piece
// and answers false with the last.
std::optional<Bytes> ZlibCompressPieces(const ZlibSettings& settings, const std::function<bool(Bytes&)>& nextPiece);

// Much slower than zlib and smaller; iterations trade time for bytes.
Bytes ZopfliCompress(const Bytes& data, int iterations);

}  // namespace Platform
