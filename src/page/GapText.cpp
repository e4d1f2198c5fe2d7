#include "page/GapText.h"

#include <algorithm>
#include <cstring>

namespace OptimizeModule {

GapText::GapText(std::string text)
    : buffer_(std::move(text)), gaps_{Gap{buffer_.size(), buffer_.size()}, Gap{buffer_.size(), buffer_.size()}} {}

std::size_t GapText::Physical(std::size_t pos) const {
  if (pos < GapAt(0)) return pos;
  if (pos < GapAt(1)) return pos + GapLength(0);
  return pos + GapLength(0) + GapLength(1);
}

std::string GapText::Copy(std::size_t from, std::size_t to) const {
  std::string bytes;
  bytes.reserve(to - from);
  for (std::size_t pos = from; pos < to; ++pos) bytes += At(pos);
  return bytes;
}

// The text is three stretches that lie whole in the buffer, the gaps
// between them. Each is searched in place; an occurrence that spans a gap
// is looked for in a copy of the few bytes on either side of it.
std::size_t GapText::Find(const Platform::TextFinder& finder, std::size_t from) const {
  if (finder.Length() == 0) return npos;
  const std::string_view whole(buffer_);
  const std::size_t reach = finder.Length() - 1;
  const std::array<std::size_t, 3> ends{GapAt(0), GapAt(1), Size()};
  std::size_t start = 0;
  for (std::size_t i = 0; i < ends.size(); start = ends[i++]) {
    if (from >= ends[i]) continue;
    const std::size_t base = i == 0 ? 0 : gaps_[i - 1].end;
    const std::size_t found = finder.FindIn(whole.substr(base, ends[i] - start), std::max(from, start) - start);
    if (found != npos) return start + found;
    const std::size_t seamStart = std::max({from, start, ends[i] >= reach ? ends[i] - reach : 0});
    if (i + 1 == ends.size() || seamStart == ends[i]) continue;
    const std::size_t inSeam = finder.FindIn(Copy(seamStart, std::min(Size(), ends[i] + reach)));
    if (inSeam != npos) return seamStart + inSeam;
  }
  return npos;
}

std::string_view GapText::View(std::size_t from, std::size_t to) {
  const auto inside = [&](std::size_t gap) { return from < GapAt(gap) && GapAt(gap) < to; };
  const auto nearerEnd = [&](std::size_t gap) { return GapAt(gap) - from <= to - GapAt(gap) ? from : to; };
  if (inside(0) && inside(1)) {
    MoveGapTo(0, from);
    MoveGapTo(1, to);
  } else if (inside(0)) {
    MoveGapTo(0, nearerEnd(0));
  } else if (inside(1)) {
    MoveGapTo(1, nearerEnd(1));
  }
  return std::string_view(buffer_).substr(Physical(from), to - from);
}

void GapText::MoveBytes(std::size_t from, std::size_t to, std::size_t count) {
  std::memmove(buffer_.data() + to, buffer_.data() + from, count);
  if (!marks_.empty()) std::memmove(marks_.data() + to, marks_.data() + from, count);
}

void GapText::MoveGapTo(std::size_t gap, std::size_t pos) {
  Gap& moving = gaps_[gap];
  const std::size_t at = GapAt(gap);
  if (moving.start == moving.end) {
    // An empty gap moves without moving a byte; the second stands behind
    // the first one's bytes.
    moving.start = moving.end = gap == 0 ? pos : pos + GapLength(0);
  } else if (pos < at) {
    const std::size_t count = at - pos;
    MoveBytes(moving.start - count, moving.end - count, count);
    moving.start -= count;
    moving.end -= count;
  } else if (pos > at) {
    const std::size_t count = pos - at;
    MoveBytes(moving.end, moving.start, count);
    moving.start += count;
    moving.end += count;
  }
}

// The gap that costs least to bring to `pos` takes the deletion: an empty
// one costs nothing, and the second gap never goes before the first.
void GapText::Erase(std::size_t pos, std::size_t length) {
  const std::size_t first = GapAt(0), second = GapAt(1);
  const auto cost = [&](std::size_t gap, std::size_t at) {
    return GapLength(gap) == 0 ? 0 : (pos < at ? at - pos : pos - at);
  };
  std::size_t gap;
  if (pos < first) {
    // Only the first gap can come here; an empty second one takes its
    // place, and the first becomes the second.
    if (GapLength(1) == 0 && GapLength(0) != 0) {
      gaps_[1] = gaps_[0];
      gaps_[0] = Gap{pos, pos};
    }
    gap = 0;
  } else if (pos >= second) {
    gap = 1;
  } else {
    gap = cost(0, first) <= cost(1, second) ? 0 : 1;
  }
  MoveGapTo(gap, pos);
  if (gap == 0 && pos + length > GapAt(1)) {
    // The deletion reaches the second gap: the first takes it in.
    gaps_[0].end = gaps_[1].end + (pos + length - GapAt(1));
    gaps_[1] = Gap{gaps_[0].end, gaps_[0].end};
  } else {
    gaps_[gap].end += length;
  }
}

void GapText::Overwrite(std::size_t pos, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) buffer_[Physical(pos + i)] = bytes[i];
}

void GapText::Mark(std::size_t pos) {
  if (marks_.empty()) marks_.assign(buffer_.size(), '\0');
  marks_[Physical(pos)] = '\1';
}

std::string GapText::Take(char marked) && {
  MoveGapTo(1, Size());
  MoveGapTo(0, Size());
  buffer_.resize(gaps_[0].start);
  for (std::size_t pos = marks_.empty() ? buffer_.size() : marks_.find('\1'); pos < buffer_.size();
       pos = marks_.find('\1', pos + 1))
    buffer_[pos] = marked;
  marks_.clear();
  gaps_ = {Gap{buffer_.size(), buffer_.size()}, Gap{buffer_.size(), buffer_.size()}};
  return std::move(buffer_);
}

}  // namespace OptimizeModule
