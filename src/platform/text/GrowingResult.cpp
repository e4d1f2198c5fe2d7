#include "platform/text/GrowingResult.h"

namespace Platform {

namespace {

// Below this a result doubles, as a string would: its spare room costs
// little memory, and fewer moves cost less time.
constexpr std::size_t kSmallResult = 1 << 20;

}  // namespace

void MakeRoomInResult(std::string& result, std::size_t needed, std::size_t textSize) {
  // A string's own reserve would double as well: the bytes move to a
  // string made at the size chosen. Growing by a share of the size keeps
  // the moves few, so the time stays linear.
  const std::size_t growth = needed < kSmallResult ? needed : needed / 8;
  const std::size_t size = needed <= textSize ? textSize : needed + growth;
  std::string grown;
  grown.reserve(size);
  grown.append(result);
  result.swap(grown);
}

}  // namespace Platform
