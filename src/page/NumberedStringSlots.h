// An open-addressed table of byte strings that live elsewhere, each known
// by a number: a slot holds one number, and the caller says which bytes a
// number stands for. The e-mail pass indexes hundreds of thousands of
// short strings of one long run this way, at five bytes a slot, where a
// table of strings would copy each one and a node of its own. Beside each
// number a byte of its hash is kept, so that a search compares the bytes
// of about one string, not of every slot it passes, which lie all over
// the run.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace OptimizeModule {

class NumberedStringSlots {
 public:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  // Room for `count` numbers, at most three slots in four taken.
  explicit NumberedStringSlots(std::size_t count)
      : slots_(std::bit_ceil(count + count / 3 + 1), kEmpty), hashBytes_(slots_.size()) {}

  // The slot of the number whose bytes read `bytes`, or the empty slot
  // where it would go. `bytesOf` gives the bytes of a slot's number; a
  // caller may keep flags in a slot's high bits that it takes off there.
  template <class BytesOf>
  std::uint32_t& SlotOf(std::string_view bytes, const BytesOf& bytesOf) {
    return SlotOf(bytes, HashOf(bytes), bytesOf);
  }
  // The same, with the hash of `bytes` already taken.
  template <class BytesOf>
  std::uint32_t& SlotOf(std::string_view bytes, std::size_t hash, const BytesOf& bytesOf) {
    const auto hashByte = static_cast<std::uint8_t>(hash >> 56);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      if (slots_[slot] == kEmpty) {
        hashBytes_[slot] = hashByte;  // for the number the caller may put here
        return slots_[slot];
      }
      if (hashBytes_[slot] == hashByte && bytesOf(slots_[slot]) == bytes) return slots_[slot];
    }
  }

  static std::size_t HashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

  // Asks the cache for the slot a search for bytes of this hash begins
  // at. A table larger than the cache misses it at nearly every search;
  // filling it from strings known ahead, a caller asks some searches ahead
  // and the misses overlap instead of following one another. Always
  // inlined: called out of line, the compiler takes the call for one with
  // no effect and drops it.
  [[gnu::always_inline]] void Prefetch(std::size_t hash) const {
    const std::size_t slot = hash & (slots_.size() - 1);
    __builtin_prefetch(slots_.data() + slot);
    __builtin_prefetch(hashBytes_.data() + slot);
  }

 private:
  std::vector<std::uint32_t> slots_;
  std::vector<std::uint8_t> hashBytes_;  // the high byte of each slot's string's hash
};

}  // namespace OptimizeModule
