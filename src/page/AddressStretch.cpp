#include "page/AddressStretch.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace OptimizeModule {

namespace {
constexpr std::uint32_t kNone = NumberedStringSlots::kEmpty;
// Marks a slot whose address was replaced: its windows are read no more.
constexpr std::uint32_t kSpent = kNone ^ (kNone >> 1);
// In the list of the windows that read alike: after the last one, none;
// beside a "@" number, that a window before it reads the same.
constexpr std::uint32_t kLast = kNone >> 1;
constexpr std::uint32_t kReadBefore = kSpent;
// How many windows ahead an index being built asks for their slots.
constexpr std::size_t kSlotsAskedAhead = 16;
}  // namespace

AddressStretch::AddressStretch(std::string_view text) : text_(text) {
  for (std::size_t at = text_.find('@'); at != std::string_view::npos; at = text_.find('@', at + 1)) ats_.push_back(at);
  if (ats_.size() >= kSpent) throw std::length_error("a run of address bytes holds too many \"@\"s to index");
  taken_.assign(ats_.size(), Window{0, 0});
}

std::string_view AddressStretch::WindowAt(const WindowIndex& index, std::size_t at) const {
  return text_.substr(ats_[at] - index.before, index.length);
}

std::uint32_t& AddressStretch::SlotOf(WindowIndex& index, std::string_view window) const {
  return index.slots.SlotOf(window, [&](std::uint32_t slot) { return WindowAt(index, slot & ~kSpent); });
}

AddressStretch::WindowIndex& AddressStretch::WindowsOfShape(std::size_t before, std::size_t length) {
  const auto [it, added] =
      windows_.try_emplace({before, length}, WindowIndex{before, length, NumberedStringSlots(0), {}});
  WindowIndex& index = it->second;
  if (!added) return index;
  index.slots = NumberedStringSlots(ats_.size());
  index.next.assign(ats_.size(), kLast);
  // The windows that fit in the run are those of the "@"s from `first` to
  // `end`. They are put in from the last, and as one is put in, the slot
  // of the one kSlotsAskedAhead before it is asked for: its hash waits in
  // a ring meanwhile.
  const std::size_t first = std::lower_bound(ats_.begin(), ats_.end(), before) - ats_.begin();
  const std::size_t end =
      length - before > text_.size()
          ? first
          : std::upper_bound(ats_.begin(), ats_.end(), text_.size() - (length - before)) - ats_.begin();
  const auto hashAt = [&](std::size_t i) { return NumberedStringSlots::HashOf(WindowAt(index, i)); };
  std::array<std::size_t, kSlotsAskedAhead> hashes{};
  for (std::size_t i = end; i-- > first && end - i <= kSlotsAskedAhead;) hashes[i % kSlotsAskedAhead] = hashAt(i);
  for (std::size_t i = end; i-- > first;) {
    const std::size_t hash = hashes[i % kSlotsAskedAhead];
    if (i >= first + kSlotsAskedAhead) {
      const std::size_t ahead = hashAt(i - kSlotsAskedAhead);
      hashes[i % kSlotsAskedAhead] = ahead;
      index.slots.Prefetch(ahead);
    }
    std::uint32_t& slot = index.slots.SlotOf(WindowAt(index, i), hash,
                                             [&](std::uint32_t other) { return WindowAt(index, other & ~kSpent); });
    if (slot != kNone) {
      index.next[i] = slot;
      index.next[slot] |= kReadBefore;
    }
    slot = static_cast<std::uint32_t>(i);
  }
  return index;
}

void AddressStretch::Replace(std::size_t number, std::string_view address) {
  const std::size_t before = address.find('@');
  WindowIndex& windows = WindowsOfShape(before, address.size());
  // The window around the "@" begins the list of those that read the
  // address, unless one before it reads the same: only then is the list
  // looked up by its bytes.
  std::uint32_t first = static_cast<std::uint32_t>(number);
  std::uint32_t* slot = nullptr;
  if ((windows.next[number] & kReadBefore) != 0) {
    slot = &SlotOf(windows, address);
    if ((*slot & kSpent) != 0) return;
    first = *slot;
  }
  std::size_t scanned = 0;  // where the replace-all goes on
  for (std::uint32_t i = first; i != kLast; i = windows.next[i] & kLast) {
    const std::size_t begin = ats_[i] - before, end = begin + address.size();
    const bool touchesTaken = Taken(i) || (i > 0 && Taken(i - 1) && taken_[i - 1].end > begin) ||
                              (i + 1 < ats_.size() && Taken(i + 1) && taken_[i + 1].begin < end);
    if (begin < scanned || touchesTaken) continue;
    taken_[i] = Window{begin, end};
    scanned = end;
  }
  // What this replacement passed over touches a window taken now or
  // before, for good: no occurrence of the address is left.
  if (slot != nullptr) *slot |= kSpent;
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
    if (!Taken(i)) plain.push_back(i);
  return plain;
}

}  // namespace OptimizeModule
