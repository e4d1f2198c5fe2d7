#include "platform/images/PngDeflate.h"

#include <zlib.h>
#include <zopfli/zopfli.h>

#include <cstdlib>

namespace Platform {

std::optional<Bytes> ZlibCompress(const Bytes& data, const ZlibSettings& settings) {
  z_stream stream{};
  if (deflateInit2(&stream, settings.level, Z_DEFLATED, 15, settings.memoryLevel, settings.strategy) != Z_OK)
    return std::nullopt;
  Bytes compressed(deflateBound(&stream, data.size()));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = compressed.data();
  stream.avail_out = static_cast<uInt>(compressed.size());
  const int result = deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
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
