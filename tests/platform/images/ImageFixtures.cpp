/*
 * Builds PNG test data in memory through libpng and reads or alters it byte by byte. WritePng
 * encodes a PngPlan's size, depth, colour type, palette, transparency, extra chunks and rows.
 * ChunkOffset, Patched and WithCrcFixed let a test find a chunk, overwrite bytes in it and
 * recompute its CRC, so the only damage is the one the test means. ReadHeader lists chunk types
 * and the IHDR depth and colour type through ListPngChunks. Noise and PhotoLike give repeatable
 * pixels, and Folder writes and reads fixture files by name.
 */
#include "ImageFixtures.h"

#include "TestFiles.h"
#include "platform/images/PngChunks.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace ImageFixtures {
namespace {

// libpng's write callback. The io pointer set by png_set_write_fn is the output Bytes, and each
// piece libpng emits is appended to it.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Output goes straight into memory, so a flush has nothing to do.
void NoFlush(png_structp) {}

}  // namespace

Bytes WritePng(const PngPlan& plan) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng's error path jumps back here. The structs are freed and the failure becomes a
  // runtime_error.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("fixture PNG could not be written");
  }
  png_set_write_fn(png, &out, AppendToBytes, NoFlush);
  png_set_IHDR(png, info, plan.width, plan.height, plan.bitDepth, plan.colorType,
               plan.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  // The palette is flat RGB triples. One or two trailing bytes that make no full triple are
  // dropped; for example, 7 bytes give 2 entries.
  for (std::size_t i = 0; i + 2 < plan.palette.size(); i += 3)
    palette.push_back({plan.palette[i], plan.palette[i + 1], plan.palette[i + 2]});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  // For grey and RGB images the bytes are big-endian 16-bit samples (two bytes for grey, six for
  // RGB) built into the colour key, and the count passed is 0. For palette images the bytes are
  // alpha values, one per entry, passed with their count.
  if (!plan.transparency.empty()) {
    png_color_16 key{};
    if (plan.colorType == PNG_COLOR_TYPE_GRAY)
      key.gray = static_cast<png_uint_16>((plan.transparency[0] << 8) | plan.transparency[1]);
    if (plan.colorType == PNG_COLOR_TYPE_RGB) {
      key.red = static_cast<png_uint_16>((plan.transparency[0] << 8) | plan.transparency[1]);
      key.green = static_cast<png_uint_16>((plan.transparency[2] << 8) | plan.transparency[3]);
      key.blue = static_cast<png_uint_16>((plan.transparency[4] << 8) | plan.transparency[5]);
    }
    png_set_tRNS(png, info, plan.transparency.data(),
                 plan.colorType == PNG_COLOR_TYPE_PALETTE ? static_cast<int>(plan.transparency.size()) : 0, &key);
  }
  std::vector<png_unknown_chunk> unknown(plan.chunks.size());
  for (std::size_t i = 0; i < plan.chunks.size(); ++i) {
    // Five bytes carry the four-letter type and its terminating NUL.
    std::memcpy(unknown[i].name, plan.chunks[i].first.c_str(), 5);
    unknown[i].data = const_cast<png_bytep>(plan.chunks[i].second.data());
    unknown[i].size = plan.chunks[i].second.size();
    // Each extra chunk is placed after PLTE and before the image data.
    unknown[i].location = PNG_HAVE_PLTE;
  }
  if (!unknown.empty()) {
    // Every unknown chunk type is set to be kept, then the chunks are attached to info for
    // png_write_info to emit.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, nullptr, 0);
    png_set_unknown_chunks(png, info, unknown.data(), static_cast<int>(unknown.size()));
  }
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // No transforms are set, so each row must already be packed at the plan's depth and colour type.
  // libpng gets pointers into the plan's rows.
  for (const Bytes& row : plan.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Mixes the coordinates and a channel into one byte with no state, so the same pixel always gets
// the same value.
std::uint8_t Noise(int x, int y, int c) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                    static_cast<std::uint32_t>(c) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<std::uint8_t>(h);
}

Bytes Patched(Bytes data, std::size_t at, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
  return data;
}

Bytes WithCrcFixed(Bytes png, std::size_t offset) {
  // The length is the big-endian 32-bit value at offset. The CRC covers the 4 type bytes plus the
  // data and is written big-endian right after the data. For example, a 13-byte IHDR at offset 8
  // gets its CRC at 8+8+13 = 29.
  const std::uint32_t length = (std::uint32_t{png[offset]} << 24) | (std::uint32_t{png[offset + 1]} << 16) |
                               (std::uint32_t{png[offset + 2]} << 8) | png[offset + 3];
  const auto crc = static_cast<std::uint32_t>(crc32(0, &png[offset + 4], length + 4));
  for (int i = 0; i < 4; ++i) png[offset + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  return png;
}

std::size_t ChunkOffset(const Bytes& png, const std::string& type) {
  // The walk starts at byte 8, past the signature. Each chunk spans 12 bytes of length, type and
  // CRC plus its data, so IHDR at 8 is followed by the next chunk at 33. It returns the first
  // chunk of that type, or npos.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                                 (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
    if (std::string(reinterpret_cast<const char*>(&png[at + 4]), 4) == type) return at;
    at += 12 + std::size_t{length};
  }
  return std::string::npos;
}

PngHeader ReadHeader(const Bytes& png) {
  PngHeader header;
  const auto chunks = Platform::ListPngChunks(png);
  // Bytes that ListPngChunks rejects give a default header.
  if (!chunks) return header;
  for (const auto& chunk : *chunks) {
    header.chunkTypes.push_back(chunk.type);
    // IHDR data holds width and height in its first 8 bytes, then bit depth at 8 and colour type
    // at 9.
    if (chunk.type == "IHDR" && chunk.length >= 10) {
      header.bitDepth = chunk.data[8];
      header.colorType = chunk.data[9];
    }
  }
  return header;
}

QImage PhotoLike(int width, int height, QImage::Format format) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixelColor(x, y, QColor((x * 255) / width, (y * 255) / height, (x + y) % 64 + Noise(x, y, 0) % 16));
  return image.convertToFormat(format);
}

std::string Folder::Write(const std::string& name, const Bytes& bytes) const {
  const std::string path = Path(name);
  // The full path is returned so a test can pass it to the code under test.
  TestSupport::WriteBytes(path, bytes);
  return path;
}

Bytes Folder::Read(const std::string& name) const { return TestSupport::ReadBytes(Path(name)); }

}  // namespace ImageFixtures
