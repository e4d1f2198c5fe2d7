/*
 * Decodes PNG bytes to 8-bit RGBA with DecodePng, then copies them into a QImage of the narrowest
 * layout that keeps the pixels. That is RGBA when a mask is needed, otherwise gray or RGB. The ICC
 * profile and EXIF orientation are attached to the result.
 */
#include "platform/images/PNGu.h"

#include "platform/images/DecodeLimits.h"
#include "platform/images/PngDecoder.h"

#include <cstring>

namespace Platform::PNGu {
namespace {

QImage ImageOf(const DecodedPng& png) {
  const bool masked = png.StoredWithAlpha() || (png.hasTransparencyChunk && png.UsesTransparency());
  // Bit 2 of the colour type marks colour: types 0 and 4 are gray, while 2, 3 and 6 are colour.
  const bool gray = (png.colorType & 2) == 0;
  const int width = static_cast<int>(png.width), height = static_cast<int>(png.height);
  QImage image(width, height,
               masked ? QImage::Format_RGBA8888 : (gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888));
  if (image.isNull()) return image;
  const int channels = masked ? 4 : (gray ? 1 : 3);
  const std::uint8_t* source = png.rgba.data();
  for (int y = 0; y < height; ++y) {
    std::uint8_t* target = image.scanLine(y);
    if (masked) {
      std::memcpy(target, source, static_cast<std::size_t>(width) * 4);
      source += static_cast<std::size_t>(width) * 4;
      continue;
    }
    // The source steps four bytes per decoded pixel. Gray takes the first byte, whose G and B
    // copies are equal, and RGB takes the first three.
    for (int x = 0; x < width; ++x, source += 4, target += channels) std::memcpy(target, source, channels);
  }
  return image;
}

}  // namespace

std::optional<Picture> PictureFromPngBytes(const Bytes& file) {
  const auto decoded = DecodePng(file, PngSamples::ReduceTo8Bits);
  if (!decoded) return std::nullopt;
  QImage image = ImageOf(*decoded);
  if (image.isNull()) return std::nullopt;
  ImageMetadata metadata;
  metadata.iccProfile = decoded->iccProfile;
  metadata.orientation = OrientationInExif(decoded->exif.data(), decoded->exif.size());
  return Picture(std::move(image), std::move(metadata));
}

std::optional<Picture> OpenAsPictureWithMask(const std::string& path, float /*gamma*/) {
  const auto file = ReadBoundedFile(path, DecodeLimits::kMaxFileBytes);
  if (!file) return std::nullopt;
  return PictureFromPngBytes(*file);
}

}  // namespace Platform::PNGu
