/*
 * Decodes PNGs from memory through libpng and hashes their pixels. DecodePng and DigestOfPngPixels
 * both set up ReadStructs and a MemoryInput cut at the last whole chunk, then call StartDecoding.
 * StartDecoding reads the header under the limits and requests either one index per pixel or RGBA.
 * DecodePng then reads the whole image into the DecodedPng, while DigestOfPngPixels hashes it row
 * by row without keeping the rows. Each libpng call that may fail runs inside GuardedPngCall,
 * which turns a longjmp into false.
 */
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
  // Reading past end raises a libpng error, which longjmps to the enclosing GuardedPngCall, so
  // position never passes end.
  if (length > input->end - input->position) png_error(png, "truncated");
  std::memcpy(target, input->file->data() + input->position, length);
  input->position += length;
}

// Warnings are dropped; only errors stop decoding.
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
  // A null info pointer is passed when the info struct was never created.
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

// Gives the raw size of the filtered image: each row holds its bits rounded up to bytes, plus one
// filter byte. Width 10 at four 8-bit channels gives 41 bytes a row.
std::uint64_t ScanlineBytes(std::uint64_t width, std::uint64_t height, int channels, int bitDepth) {
  return height * ((width * static_cast<std::uint64_t>(channels * bitDepth) + 7) / 8 + 1);
}

// Palette images, and gray ones whose samples are all distinct colours,
// decode to one index per pixel when the caller takes that.
bool DecodesIndexed(png_structp png, png_infop info, PngSamples samples) {
  if (samples != PngSamples::IndexedWhereTheyFit) return false;
  const int colorType = png_get_color_type(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) return true;
  // Gray qualifies only without tRNS, since the colours built for gray indices are all opaque. It
  // also needs 8 bits or fewer, so that an index fits in a byte.
  return colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) <= 8 &&
         !png_get_valid(png, info, PNG_INFO_tRNS);
}

void RequestSamples(png_structp png, png_infop info, PngSamples samples, bool indexed) {
  const int colorType = png_get_color_type(png, info);
  if (indexed) {
    // Indices of 1, 2 or 4 bits are unpacked to one byte each.
    png_set_packing(png);
  } else {
    // Palette and low-depth gray expand to full samples and gray becomes RGB. An opaque alpha is
    // added when neither an alpha channel nor tRNS supplies one, so every row ends up with four
    // channels.
    png_set_expand(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
      png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    // Otherwise 16-bit samples stay 16-bit.
    if (samples == PngSamples::ReduceTo8Bits) png_set_scale_16(png);
  }
  // png_read_update_info must follow the requests, so that the channel and row-size checks in
  // StartDecoding see their effect.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// Red goes in the top byte and alpha in the bottom, the order RgbaRow unpacks them in.
std::uint32_t PackedColour(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
  return (red << 24) | (green << 16) | (blue << 8) | alpha;
}

// The colour of every index as libpng expands it: entries past the palette
// are black, entries past the tRNS chunk opaque.
std::vector<std::uint32_t> ColoursOfIndices(png_structp png, png_infop info) {
  std::vector<std::uint32_t> colours(256, PackedColour(0, 0, 0, 255));
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY) {
    // Gray levels are spread over 0..255: depth 2 gives top 3 and the colours 0, 85, 170 and 255.
    const unsigned top = (1u << png_get_bit_depth(png, info)) - 1;
    for (unsigned value = 0; value <= top; ++value) {
      const unsigned gray = value * 255 / top;
      colours[value] = PackedColour(gray, gray, gray, 255);
    }
    return colours;
  }
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &palette, &entries);
  png_bytep alphas = nullptr;
  int transparent = 0;
  // alphas holds `transparent` entries; indices beyond it stay opaque.
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &alphas, &transparent, nullptr);
  for (int i = 0; i < 256; ++i) {
    const png_color rgb = i < entries ? palette[i] : png_color{0, 0, 0};
    colours[i] = PackedColour(rgb.red, rgb.green, rgb.blue, i < transparent ? alphas[i] : 255);
  }
  return colours;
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
  // Three NUL-separated chunk names, so text chunks are never kept.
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
  // The dimensions and the raw size are checked before any pixel memory is asked for; DecodeLimits
  // judges the raw size against the file's size.
  if (!headerRead || !DecodeLimits::DimensionsAllowed(decoded.width, decoded.height) ||
      !DecodeLimits::PngFitsFile(
          ScanlineBytes(decoded.width, decoded.height, png_get_channels(png, info), decoded.bitDepth),
          input.file->size()))
    return false;
  ReadMetadata(png, info, decoded);

  const bool indexed = DecodesIndexed(png, info, samples);
  if (indexed) decoded.colours = ColoursOfIndices(png, info);
  if (!GuardedPngCall(png, [&] { RequestSamples(png, info, samples, indexed); })) return false;
  decoded.sampleDepth = png_get_bit_depth(png, info);
  // Confirms that the requested transformations gave the layout the pixel buffers assume: one byte
  // per index, or four channels at BytesPerPixel a pixel.
  if (indexed) return png_get_channels(png, info) == 1 && png_get_rowbytes(png, info) == decoded.width;
  return png_get_channels(png, info) == 4 && png_get_rowbytes(png, info) == decoded.width * decoded.BytesPerPixel();
}

class PixelHasher {
 public:
  explicit PixelHasher(const DecodedPng& image) : hash_(QCryptographicHash::Blake2b_256) {
    // Width, height and sample depth go into the hash first, so the same bytes in another shape
    // give another digest.
    const std::uint32_t header[] = {image.width, image.height, static_cast<std::uint32_t>(image.sampleDepth)};
    hash_.addData(QByteArrayView(reinterpret_cast<const char*>(header), sizeof header));
  }
  void Add(const std::uint8_t* bytes, std::size_t length) {
    hash_.addData(QByteArrayView(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length)));
  }
  PixelDigest Result() const {
    const QByteArray result = hash_.result();
    PixelDigest digest{};
    // Copies at most the digest's size from the Blake2b result.
    std::memcpy(digest.data(), result.constData(), std::min<std::size_t>(digest.size(), result.size()));
    return digest;
  }

 private:
  QCryptographicHash hash_;
};

}  // namespace

bool DecodedPng::UsesTransparency() const {
  // A pixel is transparent when its alpha byte is below 255. Indexed images look up each index in
  // use, so unused palette entries do not count.
  if (Indexed()) {
    return std::any_of(indices.begin(), indices.end(),
                       [this](std::uint8_t index) { return (colours[index] & 0xFF) != 0xFF; });
  }
  const std::size_t step = BytesPerPixel();
  // Alpha starts at byte 3 of an 8-bit RGBA pixel and at byte 6 of a 16-bit one, where both bytes
  // must be 0xFF for the pixel to be opaque.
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
  // Indexed decodes fill indices and all others fill rgba; the other buffer stays empty.
  Bytes& pixels = decoded.Indexed() ? decoded.indices : decoded.rgba;
  const std::size_t rowBytes = decoded.Indexed() ? decoded.width : decoded.width * decoded.BytesPerPixel();
  std::vector<png_bytep> rows;
  // A size the limits allow can still fail to allocate, and that yields nothing instead of
  // throwing.
  try {
    pixels.resize(rowBytes * decoded.height);
    rows.resize(decoded.height);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  for (std::uint32_t y = 0; y < decoded.height; ++y) rows[y] = pixels.data() + y * rowBytes;
  if (!GuardedPngCall(png, [&] { png_read_image(png, rows.data()); })) return std::nullopt;
  // Damage after the image data (a missing IEND, say) leaves the pixels
  // whole; browsers show such files, and so do we.
  GuardedPngCall(png, [&] { png_read_end(png, nullptr); });
  return decoded;
}

const std::uint8_t* DecodedPng::RgbaRow(std::uint32_t y, Bytes& scratch) const {
  // Non-indexed rows point straight into rgba. Indexed rows are expanded into scratch, so that
  // pointer lasts only until scratch changes.
  if (!Indexed()) return rgba.data() + std::size_t{y} * width * BytesPerPixel();
  scratch.resize(std::size_t{width} * 4);
  const std::uint8_t* index = indices.data() + std::size_t{y} * width;
  for (std::size_t x = 0; x < width; ++x) {
    const std::uint32_t colour = colours[index[x]];
    for (int c = 0; c < 4; ++c) scratch[4 * x + c] = static_cast<std::uint8_t>(colour >> (24 - 8 * c));
  }
  return scratch.data();
}

PixelDigest DigestOfPixels(const DecodedPng& image) {
  PixelHasher hasher(image);
  if (!image.Indexed()) {
    hasher.Add(image.rgba.data(), image.rgba.size());
    return hasher.Result();
  }
  Bytes row;
  // Indexed pixels are hashed as the RGBA rows they stand for.
  for (std::uint32_t y = 0; y < image.height; ++y) hasher.Add(image.RgbaRow(y, row), std::size_t{image.width} * 4);
  return hasher.Result();
}

std::optional<PixelDigest> DigestOfPngPixels(const Bytes& file) {
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return std::nullopt;
  ReadStructs structs;
  if (!structs.valid()) return std::nullopt;
  MemoryInput input{&file, 0, LengthOfWholeChunks(file)};
  DecodedPng header;
  // Keep16Bits never decodes indexed, so rows come out as RGBA with 16-bit samples kept.
  if (!StartDecoding(structs, input, PngSamples::Keep16Bits, header)) return std::nullopt;
  png_structp png = structs.png();
  // Each row is read once here, which covers only non-interlaced files.
  if (png_get_interlace_type(png, structs.info()) != PNG_INTERLACE_NONE) return std::nullopt;

  PixelHasher hasher(header);
  // One row buffer is reused, so memory stays at one row however tall the image is.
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
