// Encodes pixel rows as a baseline JPEG with optimized Huffman tables and
// puts it in place of a file: the one encoder behind the exporter and the
// picture writer.
#pragma once

#include "platform/images/Picture.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform {

enum class JpegPixels { Rgb, Gray, Cmyk };

struct JpegRows {
  const std::uint8_t* data = nullptr;
  std::size_t rowBytes = 0;
  int width = 0;
  int height = 0;
  JpegPixels pixels = JpegPixels::Rgb;
  // Written along with the pixels; may be null.
  const ImageMetadata* metadata = nullptr;
};

// False when nothing was written (the file is then left as it was).
bool WriteJpeg(const std::string& path, const JpegRows& rows, int quality);

// A picture as a JPEG: gray stays gray, a mask is composed over white; the
// picture's colour profile and orientation go along.
bool WritePictureAsJpeg(const std::string& path, const Picture& picture, int quality);

}  // namespace Platform
