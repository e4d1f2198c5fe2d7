// What optimizing one PNG takes in memory, judged from its chunks before a
// pixel is decoded (rows of zeros deflate a thousandfold, so a small file
// may declare a huge image).
#pragma once

#include "platform/images/FileBytes.h"
#include "platform/images/ImageWorkMemory.h"

#include <optional>

namespace Platform {

// The work's peak: the file's bytes, the picture read to test its mask,
// and the optimizer's decode with the forms made from it. Nothing when the
// file has no readable PNG header.
std::optional<ImageWork> EstimatePngWork(const Bytes& file);

}  // namespace Platform
