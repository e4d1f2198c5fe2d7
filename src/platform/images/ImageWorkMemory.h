// What optimizing one image may take in memory. A small file may declare a
// huge image, and the work grows with its pixels, not with the file; each
// format reckons its work's peak from its header before a pixel is
// decoded, and an image whose work would pass the budget is left as it is.
#pragma once

#include <cstdint>

namespace Platform {

struct ImageWork {
  // The peak of the work, as reckoned from the header.
  std::uint64_t memory = 0;
  // What one image's work may take: two bytes a pixel and a fixed
  // allowance for the program around it.
  std::uint64_t budget = 0;

  bool FitsBudget() const { return memory <= budget; }
};

inline ImageWork ImageWorkOf(std::uint64_t pixels, std::uint64_t memory) {
  constexpr std::uint64_t kAllowance = 64ull << 20;
  return {.memory = memory, .budget = 2 * pixels + kAllowance};
}

}  // namespace Platform
