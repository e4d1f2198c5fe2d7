// The file item's picture writer: puts the picture, as a JPEG of the given
// quality, in place of the file at `path` (replacing a file of that name).
// Answers true once the complete JPEG is in place.
#pragma once

#include "platform/images/Picture.h"

#include <string>

namespace Platform {

bool SaveAsJPEGMBS(const std::string& path, const Picture& picture, int quality);

}  // namespace Platform
