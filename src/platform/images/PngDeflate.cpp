/*
 * Turns a filtered PNG stream into zlib-format data: zlib takes it piece by piece into one growing
 * buffer and may stop after any piece; zopfli takes it whole.
 */
#include "platform/images/PngDeflate.h"

#include <zlib.h>
#include <zopfli/zopfli.h>

#include <cstdlib>

namespace Platform {

std::optional<Bytes> ZlibCompressPieces(const ZlibSettings& settings, const std::function<bool(Bytes&)>& nextPiece,
                                        const std::function<bool(std::size_t)>& abandon) {
  z_stream stream{};
  // Window bits of 15 give the zlib header and Adler-32 trailer that IDAT data needs.
  if (deflateInit2(&stream, settings.level, Z_DEFLATED, 15, settings.memoryLevel, settings.strategy) != Z_OK)
    return std::nullopt;
  constexpr std::size_t kOutputStep = 64 * 1024;
  Bytes compressed;
  Bytes piece;
  int result = Z_OK;
  for (bool more = true; result == Z_OK && more;) {
    more = nextPiece(piece);
    stream.next_in = piece.data();
    stream.avail_in = static_cast<uInt>(piece.size());
    const int flush = more ? Z_NO_FLUSH : Z_FINISH;
    // Until the piece is taken in (and, at the end, the stream is closed).
    do {
      // Keeps at least 64 KiB free past total_out, which is also the write position because the
      // buffer holds only this stream.
      if (compressed.size() - stream.total_out < kOutputStep) compressed.resize(stream.total_out + kOutputStep);
      stream.next_out = compressed.data() + stream.total_out;
      stream.avail_out = static_cast<uInt>(compressed.size() - stream.total_out);
      result = deflate(&stream, flush);
    } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0 || flush == Z_FINISH));
    // Forcing an error stops the loop and makes the call answer nothing.
    if (result == Z_OK && abandon && abandon(stream.total_out)) result = Z_DATA_ERROR;
  }
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  compressed.resize(stream.total_out);
  compressed.shrink_to_fit();
  return compressed;
}

Bytes ZopfliCompress(const Bytes& data, int iterations) {
  ZopfliOptions options;
  ZopfliInitOptions(&options);
  options.numiterations = iterations;
  unsigned char* out = nullptr;
  std::size_t outSize = 0;
  ::ZopfliCompress(&options, ZOPFLI_FORMAT_ZLIB, data.data(), data.size(), &out, &outSize);
  Bytes compressed(out, out + outSize);
  std::free(out);
  return compressed;
}

}  // namespace Platform
