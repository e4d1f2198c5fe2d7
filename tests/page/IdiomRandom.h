// The draws of the idiom generator. Only std::seed_seq and std::mt19937 are
// used, whose outputs the standard fixes; the standard distributions may
// differ between libraries, so a failing seed would not reproduce
// elsewhere.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace PageTesting {

class IdiomRandom {
 public:
  IdiomRandom(std::uint32_t seed, std::uint32_t index) {
    std::seed_seq seeds{seed, index};
    engine_.seed(seeds);
  }

  // 0 to count - 1; the slight lean of the remainder does not matter here.
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(engine_()) % count; }
  std::size_t Between(std::size_t least, std::size_t most) { return least + Below(most - least + 1); }
  bool Chance(unsigned percent) { return Below(100) < percent; }
  template <typename Item>
  const Item& Pick(const std::vector<Item>& items) {
    return items[Below(items.size())];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace PageTesting
