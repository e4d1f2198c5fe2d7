#include "platform/text/GrowingResult.h"

#include <algorithm>

namespace Platform {

void MakeRoomInResult(std::string& result, std::size_t needed, std::size_t textSize) {
  // A string's own reserve would double as well: the bytes move to a
  // string made at the size chosen. Growing by a share of the size keeps
  // the moves few, so the time stays linear.
  const std::size_t size = result.empty() ? std::max(needed, textSize) : needed + std::max(needed, textSize) / 8;
  std::string grown;
  grown.reserve(size);
  grown.append(result);
  result.swap(grown);
}

}  // namespace Platform
