#include "page/AddressStretch.h"

#include "page/NumberedStringSlots.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace OptimizeModule {

namespace {
constexpr std::uint32_t kNone = NumberedStringSlots::kEmpty;
// Beside the last "@" of a chain: the number it holds is the first's.
constexpr std::uint32_t kLast = kNone ^ (kNone >> 1);
// How many windows ahead a chaining asks for their slots.
constexpr std::size_t kSlotsAskedAhead = 16;
}  // namespace

AddressStretch::AddressStretch(std::string_view text) : text_(text) {
  const auto count = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '@'));
  if (count >= kLast) throw std::length_error("a run of address bytes holds too many \"@\"s to index");
  ats_.reserve(count);
  for (std::size_t at = text_.find('@'); at != std::string_view::npos; at = text_.find('@', at + 1)) ats_.push_back(at);
  taken_.resize(ats_.size());
}

AddressStretch::WindowChains AddressStretch::ChainWindows(std::size_t before, std::size_t length) const {
  // The windows that fit in the run are those of the "@"s from `fitFrom`
  // to `fitTo`. A table by their bytes holds the last "@" of each chain so
  // far; as a window is put in, the slot of the one kSlotsAskedAhead after
  // it is asked for, its hash waiting in a ring meanwhile.
  const std::size_t fitFrom = std::lower_bound(ats_.begin(), ats_.end(), before) - ats_.begin();
  const std::size_t fitTo =
      length - before > text_.size()
          ? fitFrom
          : std::upper_bound(ats_.begin(), ats_.end(), text_.size() - (length - before)) - ats_.begin();
  const auto windowOf = [&](std::uint32_t i) { return WindowAt(before, length, i); };
  const auto hashAt = [&](std::size_t i) {
    return NumberedStringSlots::HashOf(windowOf(static_cast<std::uint32_t>(i)));
  };
  NumberedStringSlots lastOfChain(fitTo - fitFrom);
  WindowChains chains{.next = std::vector<std::uint32_t>(ats_.size(), kNone), .spent = std::vector<bool>(ats_.size())};
  std::array<std::size_t, kSlotsAskedAhead> hashes{};
  for (std::size_t i = fitFrom; i < fitTo && i - fitFrom < kSlotsAskedAhead; ++i)
    hashes[i % kSlotsAskedAhead] = hashAt(i);
  for (std::size_t i = fitFrom; i < fitTo; ++i) {
    const std::size_t hash = hashes[i % kSlotsAskedAhead];
    if (i + kSlotsAskedAhead < fitTo) {
      const std::size_t ahead = hashAt(i + kSlotsAskedAhead);
      hashes[i % kSlotsAskedAhead] = ahead;
      lastOfChain.Prefetch(ahead);
    }
    const auto number = static_cast<std::uint32_t>(i);
    std::uint32_t& last = lastOfChain.SlotOf(windowOf(number), hash, windowOf);
    if (last == kNone) {
      chains.next[i] = kLast | number;
    } else {
      chains.next[i] = chains.next[last];
      chains.next[last] = number;
    }
    last = number;
  }
  return chains;
}

AddressStretch::WindowChains& AddressStretch::ChainsOfShape(std::size_t before, std::size_t length) {
  const auto found = chains_.find({before, length});
  if (found != chains_.end()) return found->second;
  return chains_.emplace(std::pair{before, length}, ChainWindows(before, length)).first->second;
}

void AddressStretch::Replace(std::size_t number, std::string_view address) {
  if (address.size() > std::numeric_limits<std::uint8_t>::max())
    throw std::length_error("an e-mail address too long to replace");
  const std::size_t before = address.find('@');
  WindowChains& chains = ChainsOfShape(before, address.size());
  // The window around the "@" reads the address: the last of its chain
  // names the first. A run replaces an address at most three times: as it
  // finds it, and as it takes the addresses found elsewhere, before its own
  // and once more at the end; so the walks to the last cost no more than
  // the replacements.
  std::uint32_t last = static_cast<std::uint32_t>(number);
  while ((chains.next[last] & kLast) == 0) last = chains.next[last];
  const std::uint32_t first = chains.next[last] & ~kLast;
  if (chains.spent[first]) return;
  std::size_t scanned = 0;  // where the replace-all goes on
  for (std::uint32_t i = first;; i = chains.next[i]) {
    const std::size_t begin = ats_[i] - before, end = begin + address.size();
    const bool touchesTaken = Taken(i) || (i > 0 && Taken(i - 1) && TakenEnd(i - 1) > begin) ||
                              (i + 1 < ats_.size() && Taken(i + 1) && TakenBegin(i + 1) < end);
    if (begin >= scanned && !touchesTaken) {
      taken_[i] = Window{static_cast<std::uint8_t>(before), static_cast<std::uint8_t>(address.size())};
      scanned = end;
    }
    if (i == last) break;
  }
  // What this replacement passed over touches a window taken now or
  // before, for good: no occurrence of the address is left, and a later
  // replacement of it would take nothing.
  chains.spent[first] = true;
}

std::optional<AddressStretch::Reach> AddressStretch::ReachFrom(std::size_t from, std::size_t& cursor) const {
  while (cursor < ats_.size() && (ats_[cursor] < from || Taken(cursor))) ++cursor;
  if (cursor == ats_.size()) return std::nullopt;
  std::size_t begin = from;
  if (cursor > 0 && Taken(cursor - 1)) begin = std::max(begin, TakenEnd(cursor - 1));
  std::size_t end = cursor + 1 < ats_.size() ? ats_[cursor + 1] : text_.size();
  if (cursor + 1 < ats_.size() && Taken(cursor + 1)) end = std::min(end, TakenBegin(cursor + 1));
  return Reach{begin, ats_[cursor], end};
}

std::vector<std::size_t> AddressStretch::PlainAts() const {
  std::vector<std::size_t> plain;
  for (std::size_t i = 0; i < ats_.size(); ++i)
    if (!Taken(i)) plain.push_back(i);
  return plain;
}

}  // namespace OptimizeModule
