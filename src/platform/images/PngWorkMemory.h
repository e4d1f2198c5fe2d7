// What optimizing one PNG takes in memory, judged from its chunks before a
// pixel is decoded. A small file may declare a huge image (rows of zeros
// deflate a thousandfold), and the work grows with the pixels, not with
// the file; an image whose work would pass its budget is left as it is.
#pragma once

#include "platform/images/FileBytes.h"

#include <cstdint>
#include <optional>

namespace Platform {

struct PngWork {
  // The peak of the work: the file's bytes, the picture read to test its
  // mask, and the optimizer's decode with the forms made from it.
  std::uint64_t memory = 0;
  // What one image's work may take: two bytes a pixel and a fixed
  // allowance for the program around it.
  std::uint64_t budget = 0;

  bool FitsBudget() const { return memory <= budget; }
};

// Nothing when the file has no readable PNG header.
std::optional<PngWork> EstimatePngWork(const Bytes& file);

}  // namespace Platform
