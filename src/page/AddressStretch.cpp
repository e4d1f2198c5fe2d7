#include "page/AddressStretch.h"

#include <algorithm>

namespace OptimizeModule {

namespace {
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
}  // namespace

AddressStretch::AddressStretch(std::string text) : text_(std::move(text)) {
  for (std::size_t at = text_.find('@'); at != std::string::npos; at = text_.find('@', at + 1)) ats_.push_back(at);
  taken_.assign(ats_.size(), Window{0, 0});
}

AddressStretch::WindowIndex& AddressStretch::WindowsOfShape(std::size_t before, std::size_t length) {
  const auto [it, added] = windows_.try_emplace({before, length});
  WindowIndex& index = it->second;
  if (added) {
    const std::string_view text(text_);
    index.first.reserve(ats_.size());
    index.next.assign(ats_.size(), kNone);
    for (std::size_t i = ats_.size(); i-- > 0;) {
      if (ats_[i] < before || ats_[i] - before + length > text.size()) continue;
      const auto [first, isNew] = index.first.try_emplace(text.substr(ats_[i] - before, length), i);
      if (!isNew) {
        index.next[i] = first->second;
        first->second = i;
      }
    }
  }
  return index;
}

void AddressStretch::Replace(std::string_view address) {
  const std::size_t before = address.find('@');
  WindowIndex& windows = WindowsOfShape(before, address.size());
  const auto found = windows.first.find(address);
  if (found == windows.first.end()) return;
  std::size_t scanned = 0;  // where the replace-all goes on
  for (std::size_t i = found->second; i != kNone; i = windows.next[i]) {
    const std::size_t begin = ats_[i] - before, end = begin + address.size();
    const bool touchesTaken = Taken(i) || (i > 0 && Taken(i - 1) && taken_[i - 1].end > begin) ||
                              (i + 1 < ats_.size() && Taken(i + 1) && taken_[i + 1].begin < end);
    if (begin < scanned || touchesTaken) continue;
    taken_[i] = Window{begin, end};
    scanned = end;
  }
  // What this replacement passed over touches a window taken now or
  // before, for good: no occurrence of the address is left.
  windows.first.erase(found);
}

std::optional<AddressStretch::Reach> AddressStretch::ReachFrom(std::size_t from, std::size_t& cursor) const {
  while (cursor < ats_.size() && (ats_[cursor] < from || Taken(cursor))) ++cursor;
  if (cursor == ats_.size()) return std::nullopt;
  std::size_t begin = from;
  if (cursor > 0 && Taken(cursor - 1)) begin = std::max(begin, taken_[cursor - 1].end);
  std::size_t end = cursor + 1 < ats_.size() ? ats_[cursor + 1] : text_.size();
  if (cursor + 1 < ats_.size() && Taken(cursor + 1)) end = std::min(end, taken_[cursor + 1].begin);
  return Reach{begin, ats_[cursor], end};
}

std::vector<std::size_t> AddressStretch::PlainAts() const {
  std::vector<std::size_t> plain;
  for (std::size_t i = 0; i < ats_.size(); ++i)
    if (!Taken(i)) plain.push_back(ats_[i]);
  return plain;
}

std::string AddressStretch::Written(const std::function<std::string(std::string_view)>& encode) const {
  std::string written;
  std::size_t done = 0;
  for (const Window& window : taken_) {
    if (window.end == 0) continue;
    written.append(text_, done, window.begin - done);
    written += encode(std::string_view(text_).substr(window.begin, window.end - window.begin));
    done = window.end;
  }
  return written.append(text_, done);
}

}  // namespace OptimizeModule
