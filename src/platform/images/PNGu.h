// The PNG reader: a PNG file as a picture together with its mask.
#pragma once

#include "platform/images/FileBytes.h"
#include "platform/images/Picture.h"

#include <optional>
#include <string>

namespace Platform::PNGu {

// The picture carries a mask exactly when the file has an alpha channel, or
// a transparency chunk that some pixel uses. Nothing (nil) when the file is
// no readable PNG. The samples are the file's own: gamma is accepted for
// the callers' sake and not applied (browsers show web images uncorrected
// unless the file asks otherwise).
std::optional<Picture> OpenAsPictureWithMask(const std::string& path, float gamma = 0.0f);

// The same from bytes already in memory.
std::optional<Picture> PictureFromPngBytes(const Bytes& file);

}  // namespace Platform::PNGu
