// The framework's picture, drawn by windows and made by the codecs: an
// image in memory, optionally with a mask
// (an alpha channel). The codecs hand pictures out in three layouts: RGB,
// 8-bit gray, and RGBA (not premultiplied) when a mask is present.
#pragma once

#include "platform/images/ImageMetadata.h"

#include <QImage>

namespace Platform {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image, ImageMetadata metadata = {})
      : image_(std::move(image)), metadata_(std::move(metadata)) {}

  bool IsNull() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool HasMask() const { return image_.hasAlphaChannel(); }
  bool IsGrayscale() const { return image_.format() == QImage::Format_Grayscale8; }

  // The picture without its mask, composed over white as a page shows it.
  Picture WithoutMask() const;

  const QImage& Image() const { return image_; }
  // The source's colour profile and orientation, which an encoder writes
  // along with the pixels.
  const ImageMetadata& Metadata() const { return metadata_; }

 private:
  QImage image_;
  ImageMetadata metadata_;
};

}  // namespace Platform
