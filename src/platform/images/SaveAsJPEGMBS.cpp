/*
 * Forwards to WritePictureAsJpeg and passes its answer back unchanged.
 */
#include "platform/images/SaveAsJPEGMBS.h"

#include "platform/images/JpegWriter.h"

namespace Platform {

bool SaveAsJPEGMBS(const std::string& path, const Picture& picture, int quality) {
  return WritePictureAsJpeg(path, picture, quality);
}

}  // namespace Platform
