// What a re-encoded or converted image must carry over from its source so
// that a browser shows it the same way: the colour profile, and the EXIF
// orientation that turns a camera's photo upright. Everything else in the
// source's metadata (camera details, thumbnails, text) is left behind.
#pragma once

#include "platform/images/FileBytes.h"

#include <cstddef>
#include <cstdint>

namespace Platform {

struct ImageMetadata {
  // An ICC profile as its own bytes (not split into segments or deflated).
  Bytes iccProfile;
  // The EXIF orientation, 1 to 8; 0 when the source names none.
  int orientation = 0;
};

// The orientation tag of the first image directory of an EXIF TIFF
// structure (starting at its "II" or "MM" byte order mark); 0 when it has
// none or the structure is damaged.
int OrientationInExif(const std::uint8_t* tiff, std::size_t length);

// The payload of a JPEG APP1 segment ("Exif\0\0" and a TIFF structure)
// that holds only the orientation.
Bytes ExifSegmentWithOrientation(int orientation);

}  // namespace Platform
