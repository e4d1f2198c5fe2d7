/*
 * Loads a picture from a file path; QImage reads and decodes the file.
 */
#include "platform/ui/Picture.h"

namespace Platform {

Picture Picture::Open(const std::string& path) { return Picture(QImage(QString::fromStdString(path))); }

}  // namespace Platform
