/*
 * Paints a masked picture over white into an RGB image, keeping its metadata; an unmasked one
 * comes back unchanged.
 */
#include "platform/images/Picture.h"

#include <QPainter>

namespace Platform {

Picture Picture::WithoutMask() const {
  if (!HasMask()) return *this;
  QImage flat(image_.size(), QImage::Format_RGB888);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image_);
  painter.end();
  return Picture(std::move(flat), metadata_);
}

}  // namespace Platform
