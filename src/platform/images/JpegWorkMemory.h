// What re-encoding one JPEG takes in memory, judged from its markers up to
// the first scan before a pixel is decoded. A file that ends after its
// header may declare an image of any size.
#pragma once

#include "platform/images/FileBytes.h"
#include "platform/images/ImageWorkMemory.h"

#include <optional>

namespace Platform {

// The work's peak: the decode (the picture, and every component's
// coefficients for a file of several scans) or the encode (the picture,
// the new image's coefficients, which optimized Huffman tables hold whole,
// and its bytes), whichever is larger. Nothing when the file has no
// readable frame header.
std::optional<ImageWork> EstimateJpegWork(const Bytes& file);

}  // namespace Platform
