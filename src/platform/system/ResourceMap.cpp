#include "platform/system/ResourceMap.h"

#include <cstddef>
#include <optional>

namespace Platform {
namespace {

// Big-endian unsigned numbers of `width` bytes at `offset`, when they fit.
std::optional<std::uint32_t> NumberAt(std::string_view bytes, std::size_t offset, std::size_t width) {
  if (offset > bytes.size() || width > bytes.size() - offset) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

constexpr std::size_t kHeaderLength = 16;
// Header copy, next-map handle, file reference, attributes, then the
// offsets of the type list and the name list.
constexpr std::size_t kTypeListOffsetInMap = 24;
constexpr std::size_t kSmallestMap = 28;
constexpr std::size_t kTypeEntryLength = 8;

}  // namespace

std::int32_t CountResourceTypes(std::string_view fork) {
  const auto mapOffset = NumberAt(fork, 4, 4);
  const auto mapLength = NumberAt(fork, 12, 4);
  if (fork.size() < kHeaderLength || !mapOffset || !mapLength || *mapLength < kSmallestMap) return 0;
  if (*mapOffset > fork.size() || *mapLength > fork.size() - *mapOffset) return 0;
  const std::string_view map = fork.substr(*mapOffset, *mapLength);
  const auto typeListOffset = NumberAt(map, kTypeListOffsetInMap, 2);
  if (!typeListOffset) return 0;
  // The list begins with the number of types less one; 0xFFFF is none.
  const auto typesLessOne = NumberAt(map, *typeListOffset, 2);
  if (!typesLessOne) return 0;
  const std::uint32_t types = (*typesLessOne + 1) & 0xFFFF;
  if (types * kTypeEntryLength > map.size() - (*typeListOffset + 2)) return 0;
  return static_cast<std::int32_t>(types);
}

}  // namespace Platform
