#include "optimizers/RareByteFinder.h"

#include <cstring>

namespace PrepareHandling {

RareByteFinder::RareByteFinder(std::string_view find, std::size_t rareIndex) : find_(find), rareIndex_(rareIndex) {}

std::size_t RareByteFinder::FindIn(std::string_view text, std::size_t from) const {
  if (find_.empty() || from > text.size() || text.size() - from < find_.size()) return npos;
  const char rare = find_[rareIndex_];
  const char* const begin = text.data();
  const char* const lastRare = begin + (text.size() - find_.size()) + rareIndex_;
  for (const char* at = begin + from + rareIndex_; at <= lastRare;) {
    const auto* hit = static_cast<const char*>(std::memchr(at, rare, static_cast<std::size_t>(lastRare + 1 - at)));
    if (hit == nullptr) return npos;
    const char* const start = hit - rareIndex_;
    if (std::memcmp(start, find_.data(), find_.size()) == 0) return static_cast<std::size_t>(start - begin);
    at = hit + 1;
  }
  return npos;
}

}  // namespace PrepareHandling
