#include "optimizers/RareByteFinder.h"

#include <cstring>

namespace PrepareHandling {

RareByteFinder::RareByteFinder(std::string_view find, std::size_t rareIndex) : find_(find), rareIndex_(rareIndex) {}

std::size_t RareByteFinder::FindIn(std::string_view text, std::size_t from) const {
  if (find_.empty() || from > text.size() || text.size() - from < find_.size()) return npos;
  const char rare = find_[rareIndex_];
  const std::size_t lastStart = text.size() - find_.size();
  for (std::size_t at = from + rareIndex_; at <= lastStart + rareIndex_;) {
    const void* hit = std::memchr(text.data() + at, rare, lastStart + rareIndex_ + 1 - at);
    if (hit == nullptr) return npos;
    const std::size_t start = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) - rareIndex_;
    if (text.compare(start, find_.size(), find_) == 0) return start;
    at = start + rareIndex_ + 1;
  }
  return npos;
}

}  // namespace PrepareHandling
