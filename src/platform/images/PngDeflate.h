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
// never whole in memory: it replaces what the buffer holds with the next
// piece (so that the buffer is reused) and answers false with the last.
// After each piece `abandon` (when given) sees the compressed size so far;
// answering true gives the stream up, and nothing is answered, as when
// zlib fails.
std::optional<Bytes> ZlibCompressPieces(const ZlibSettings& settings, const std::function<bool(Bytes&)>& nextPiece,
                                        const std::function<bool(std::size_t)>& abandon = {});

// Much slower than zlib and smaller; iterations trade time for bytes.
Bytes ZopfliCompress(const Bytes& data, int iterations);

}  // namespace Platform
