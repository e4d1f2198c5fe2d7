// Resource forks as the tests write them: a 16-byte header, no resource
// data, and a map whose type list holds `types` types (each with one
// resource), laid out as the classic resource format lays them out.
#pragma once

#include <cstdint>
#include <string>

namespace TestSupport {

inline std::string ResourceForkWithTypes(int types) {
  auto number = [](std::uint32_t value, int width) {
    std::string bytes;
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
  };
  constexpr std::uint32_t kMapOffset = 16, kTypeListOffset = 28;
  std::string typeList = number(static_cast<std::uint32_t>(types - 1) & 0xFFFF, 2);
  for (int type = 0; type < types; ++type) typeList += "TEXT" + number(0, 2) + number(0, 2);
  const std::string mapHead = std::string(16, '\0') + number(0, 4) + number(0, 2) + number(0, 2) +
                              number(kTypeListOffset, 2) + number(kTypeListOffset + typeList.size(), 2);
  const std::string map = mapHead + typeList;
  return number(kMapOffset, 4) + number(kMapOffset, 4) + number(0, 4) + number(map.size(), 4) + map;
}

}  // namespace TestSupport
