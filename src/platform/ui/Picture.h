// A picture the system draws: an image in memory with its own size.
#pragma once

#include <QImage>
#include <string>

namespace Platform {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}
  // A null picture when the file cannot be read as an image.
  static Picture Open(const std::string& path);

  bool IsNull() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace Platform
