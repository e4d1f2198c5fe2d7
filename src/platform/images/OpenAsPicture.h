// The framework's "open a file as a picture": a PNG or a JPEG, recognised
// by its content rather than its name (the system writes JPEGs under .png
// names).
#pragma once

#include "platform/images/Picture.h"

#include <optional>
#include <string>

namespace Platform {

// Nothing (nil) when the file is neither a readable PNG nor a readable JPEG.
std::optional<Picture> OpenAsPicture(const std::string& path);

}  // namespace Platform
