#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace Platform {

// A hash for maps keyed by std::string that are searched by a view of the
// name (with std::equal_to<>), without making a string for each look-up.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace Platform
