/*
 * Loads the resource image on the first call that succeeds and caches it as a Platform::Picture,
 * optionally with white made transparent. A failed load leaves the cache null, so Get retries.
 */
#include "core/ResourcePicture.h"

#include <QColor>
#include <QImage>
#include <utility>

namespace {

QImage WithWhiteTransparent(const QImage& image) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb white = qRgb(255, 255, 255);
  for (int y = 0; y < result.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      // OR-ing in full alpha compares the colour alone, so white of any alpha becomes fully
      // transparent black.
      if ((row[x] | 0xFF000000u) == white) row[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}

}  // namespace

ResourcePicture::ResourcePicture(QString path, bool whiteIsTransparent)
    : path_(std::move(path)), whiteIsTransparent_(whiteIsTransparent) {}

const Platform::Picture& ResourcePicture::Get() {
  if (cached_.IsNull()) {
    const QImage image(path_);
    if (!image.isNull()) cached_ = Platform::Picture(whiteIsTransparent_ ? WithWhiteTransparent(image) : image);
  }
  return cached_;
}
