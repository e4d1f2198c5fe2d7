#include "page/GapText.h"

#include <algorithm>
#include <cstring>

namespace OptimizeModule {

GapText::GapText(std::string text) : buffer_(std::move(text)), gapStart_(buffer_.size()), gapEnd_(buffer_.size()) {}

std::size_t GapText::Find(const Platform::TextFinder& finder, std::size_t from) const {
  const std::string_view whole(buffer_);
  if (from >= gapStart_) {
    const std::size_t found = finder.FindIn(whole, from + GapLength());
    return found == npos ? npos : found - GapLength();
  }
  const std::size_t before = finder.FindIn(whole.substr(0, gapStart_), from);
  if (before != npos) return before;
  // An occurrence that spans the gap: the last length - 1 bytes before it
  // joined to as many after it.
  const std::size_t reach = finder.Length() - 1;
  const std::size_t seamStart = std::max(from, gapStart_ >= reach ? gapStart_ - reach : 0);
  std::string seam(whole.substr(seamStart, gapStart_ - seamStart));
  seam.append(whole.substr(gapEnd_, reach));
  const std::size_t inSeam = finder.FindIn(seam);
  if (inSeam != npos) return seamStart + inSeam;
  const std::size_t after = finder.FindIn(whole, gapEnd_);
  return after == npos ? npos : after - GapLength();
}

std::string_view GapText::View(std::size_t from, std::size_t to) {
  if (from < gapStart_ && gapStart_ < to) MoveGapTo(gapStart_ - from <= to - gapStart_ ? from : to);
  return std::string_view(buffer_).substr(Physical(from), to - from);
}

void GapText::MoveGapTo(std::size_t pos) {
  if (pos < gapStart_) {
    const std::size_t count = gapStart_ - pos;
    std::memmove(buffer_.data() + gapEnd_ - count, buffer_.data() + pos, count);
    gapStart_ = pos;
    gapEnd_ -= count;
  } else if (pos > gapStart_) {
    const std::size_t count = pos - gapStart_;
    std::memmove(buffer_.data() + gapStart_, buffer_.data() + gapEnd_, count);
    gapStart_ = pos;
    gapEnd_ += count;
  }
}

void GapText::Erase(std::size_t pos, std::size_t length) {
  MoveGapTo(pos);
  gapEnd_ += length;
}

void GapText::Overwrite(std::size_t pos, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) buffer_[Physical(pos + i)] = bytes[i];
}

std::string GapText::Take() && {
  MoveGapTo(Size());
  buffer_.resize(gapStart_);
  gapEnd_ = gapStart_;
  return std::move(buffer_);
}

}  // namespace OptimizeModule
