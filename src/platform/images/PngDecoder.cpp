#include "platform/images/PngDecoder.h"

#include "platform/images/DecodeLimits.h"
#include "platform/images/PngChunks.h"

#include <QCryptographicHash>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace Platform {
namespace {

// Ancillary chunks such as iCCP are inflated into memory; none that a web
// image needs comes near this.
constexpr png_alloc_size_t kMaxChunkMemory = 16 * 1024 * 1024;

struct MemoryInput {
  const Bytes* file;
  std::size_t position;
  // Where libpng's view of the file ends: after its last whole chunk.
  std::size_t end;
};

void ReadFromMemory(png_structp png, png_bytep target, png_size_t length) {
  auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (length > input->end - input->position) png_error(png, "truncated");
  std::memcpy(target, input->file->data() + input->position, length);
  input->position += length;
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Runs work; answers false when libpng raised an error in it. The work must
// not hold objects with destructors across libpng calls (errors unwind
// with longjmp).
template <typename Work>
bool GuardedPngCall(png_structp png, Work&& work) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  work();
  return true;
}

class ReadStructs {
 public:
  ReadStructs() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
  }
  ~ReadStructs() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }
  ReadStructs(const ReadStructs&) = delete;
  ReadStructs& operator=(const ReadStructs&) = delete;

  bool valid() const { return png_ != nullptr && info_ != nullptr; }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

std::uint64_t ScanlineBytes(std::uint64_t width, std::uint64_t height, int channels, int bitDepth) {
  return height * ((width * static_cast<std::uint64_t>(channels * bitDepth) + 7) / 8 + 1);
}

void RequestRgba(png_structp png, png_infop info, PngSamples samples) {
  const int colorType = png_get_color_type(png, info);
  png_set_expand(png);
  if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  if (samples == PngSamples::ReduceTo8Bits) png_set_scale_16(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

void ReadMetadata(png_structp png, png_infop info, DecodedPng& decoded) {
  png_charp name = nullptr;
  int compression = 0;
  png_bytep profile = nullptr;
  png_uint_32 profileLength = 0;
  if (png_get_iCCP(png, info, &name, &compression, &profile, &profileLength) != 0 && profile != nullptr)
    decoded.iccProfile.assign(profile, profile + profileLength);
  png_bytep exif = nullptr;
  png_uint_32 exifLength = 0;
  if (png_get_eXIf_1(png, info, &exifLength, &exif) != 0 && exif != nullptr)
    decoded.exif.assign(exif, exif + exifLength);
}

// Reads the header and the chunks before the image data into `decoded`,
// refuses what the limits forbid and asks for RGBA samples.
bool StartDecoding(const ReadStructs& structs, MemoryInput& input, PngSamples samples, DecodedPng& decoded) {
  png_structp png = structs.png();
  png_infop info = structs.info();
  png_set_read_fn(png, &input, ReadFromMemory);
  png_set_user_limits(png, DecodeLimits::kMaxSide, DecodeLimits::kMaxSide);
  png_set_chunk_malloc_max(png, kMaxChunkMemory);
  static constexpr png_byte kTextChunks[] = "tEXt\0zTXt\0iTXt";
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kTextChunks, 3);

  const bool headerRead = GuardedPngCall(png, [&] {
    png_read_info(png, info);
    decoded.width = png_get_image_width(png, info);
    decoded.height = png_get_image_height(png, info);
    decoded.colorType = png_get_color_type(png, info);
    decoded.bitDepth = png_get_bit_depth(png, info);
    decoded.hasTransparencyChunk = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  });
  if (!headerRead || !DecodeLimits::DimensionsAllowed(decoded.width, decoded.height) ||
      !DecodeLimits::PngFitsFile(
          ScanlineBytes(decoded.width, decoded.height, png_get_channels(png, info), decoded.bitDepth),
          input.file->size()))
    return false;
  ReadMetadata(png, info, decoded);

  if (!GuardedPngCall(png, [&] { RequestRgba(png, info, samples); })) return false;
  decoded.sampleDepth = png_get_bit_depth(png, info);
  return png_get_channels(png, info) == 4 && png_get_rowbytes(png, info) == decoded.width * decoded.BytesPerPixel();
}

class PixelHasher {
 public:
  explicit PixelHasher(const DecodedPng& image) : hash_(QCryptographicHash::Blake2b_256) {
    const std::uint32_t header[] = {image.width, image.height, static_cast<std::uint32_t>(image.sampleDepth)};
    hash_.addData(QByteArrayView(reinterpret_cast<const char*>(header), sizeof header));
  }
  void Add(const std::uint8_t* bytes, std::size_t length) {
    hash_.addData(QByteArrayView(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length)));
  }
  PixelDigest Result() const {
    const QByteArray result = hash_.result();
    PixelDigest digest{};
    std::memcpy(digest.data(), result.constData(), std::min<std::size_t>(digest.size(), result.size()));
    return digest;
  }

 private:
  QCryptographicHash hash_;
};

}  // namespace

bool DecodedPng::UsesTransparency() const {
  const std::size_t step = BytesPerPixel();
  const std::size_t alphaOffset = sampleDepth == 16 ? 6 : 3;
  for (std::size_t at = alphaOffset; at < rgba.size(); at += step) {
    if (rgba[at] != 0xFF || (sampleDepth == 16 && rgba[at + 1] != 0xFF)) return true;
  }
  return false;
}

std::optional<DecodedPng> DecodePng(const Bytes& file, PngSamples samples) {
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return std::nullopt;
  ReadStructs structs;
  if (!structs.valid()) return std::nullopt;
  MemoryInput input{&file, 0, LengthOfWholeChunks(file)};
  DecodedPng decoded;
  if (!StartDecoding(structs, input, samples, decoded)) return std::nullopt;

  png_structp png = structs.png();
  const std::size_t rowBytes = decoded.width * decoded.BytesPerPixel();
  std::vector<png_bytep> rows;
  try {
    decoded.rgba.resize(rowBytes * decoded.height);
    rows.resize(decoded.height);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  for (std::uint32_t y = 0; y < decoded.height; ++y) rows[y] = decoded.rgba.data() + y * rowBytes;
  if (!GuardedPngCall(png, [&] { png_read_image(png, rows.data()); })) return std::nullopt;
  // Damage after the image data (a missing IEND, say) leaves the pixels
  // whole; browsers show such files, and so do we.
  GuardedPngCall(png, [&] { png_read_end(png, nullptr); });
  return decoded;
}

PixelDigest DigestOfPixels(const DecodedPng& image) {
  PixelHasher hasher(image);
  hasher.Add(image.rgba.data(), image.rgba.size());
  return hasher.Result();
}

std::optional<PixelDigest> DigestOfPngPixels(const Bytes& file) {
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return std::nullopt;
  ReadStructs structs;
  if (!structs.valid()) return std::nullopt;
  MemoryInput input{&file, 0, LengthOfWholeChunks(file)};
  DecodedPng header;
  if (!StartDecoding(structs, input, PngSamples::Keep16Bits, header)) return std::nullopt;
  png_structp png = structs.png();
  if (png_get_interlace_type(png, structs.info()) != PNG_INTERLACE_NONE) return std::nullopt;

  PixelHasher hasher(header);
  Bytes row(header.width * header.BytesPerPixel());
  const bool read = GuardedPngCall(png, [&] {
    for (std::uint32_t y = 0; y < header.height; ++y) {
      png_read_row(png, row.data(), nullptr);
      hasher.Add(row.data(), row.size());
    }
  });
  if (!read) return std::nullopt;
  return hasher.Result();
}

}  // namespace Platform
