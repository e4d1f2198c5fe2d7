// Reading a resource fork's map: the fork begins with a 16-byte header
// naming where its map lies, and the map's type list says how many
// resource types the fork holds. A fork holds resources when its map is
// well formed and lists at least one type.
#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// The number of resource types the fork's map lists; 0 for an empty or
// malformed fork (a header or map that does not fit the bytes).
std::int32_t CountResourceTypes(std::string_view fork);

}  // namespace Platform
