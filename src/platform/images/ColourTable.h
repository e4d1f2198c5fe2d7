// A map from the colours of an image (RGBA packed in 32 bits) to a count or
// an index, for the few hundred colours a palette can hold: open
// addressing in a fixed table, and the last colour remembered, since
// neighbouring pixels so often share theirs. Looked up once per pixel,
// it must cost far less than a node-based map.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Platform {

class ColourTable {
 public:
  using Colour = std::uint32_t;

  // The value of `colour`, 0 for a colour not yet in the table (which it
  // then holds). At most a few hundred colours may be put in: the table
  // has room for 2048.
  std::uint64_t& operator[](Colour colour) {
    if (last_ != nullptr && colour == lastColour_) return *last_;
    std::size_t slot = (colour * 0x9E3779B1u) >> (32 - kSlotBits);
    while (used_[slot] && colours_[slot] != colour) slot = (slot + 1) & (kSlots - 1);
    if (!used_[slot]) {
      used_[slot] = true;
      colours_[slot] = colour;
      values_[slot] = 0;
      ++size_;
    }
    lastColour_ = colour;
    last_ = &values_[slot];
    return *last_;
  }

  std::size_t size() const { return size_; }

  std::vector<std::pair<Colour, std::uint64_t>> Entries() const {
    std::vector<std::pair<Colour, std::uint64_t>> entries;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
      if (used_[slot]) entries.emplace_back(colours_[slot], values_[slot]);
    return entries;
  }

 private:
  static constexpr int kSlotBits = 11;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

  std::array<bool, kSlots> used_{};
  std::array<Colour, kSlots> colours_{};
  std::array<std::uint64_t, kSlots> values_{};
  std::size_t size_ = 0;
  Colour lastColour_ = 0;
  std::uint64_t* last_ = nullptr;
};

}  // namespace Platform
