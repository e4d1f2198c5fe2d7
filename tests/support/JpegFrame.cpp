/*
 * Finds the first baseline frame marker by a plain byte scan and overwrites fields at fixed
 * distances from it, leaving every other byte as it was. Both rewriters return the input unchanged
 * when the scan finds nothing; offset 0 can mean that because a found marker is always at index 1
 * or later.
 */
#include "JpegFrame.h"

namespace TestSupport {
namespace {

constexpr std::uint8_t kProgressiveFrame = 0xC2;
constexpr std::uint8_t kFullResolution = 0x11;

// From the marker byte: the segment's length, precision, height, width,
// component count, then three bytes a component (its sampling second).
constexpr std::size_t kHeightAt = 4;
constexpr std::size_t kComponentCountAt = 8;
constexpr std::size_t kFirstSamplingAt = 10;

}  // namespace

std::size_t FrameMarkerOffset(const Platform::Bytes& jpeg) {
  // The scan stops 10 bytes short of the end, so a match always has the bytes at marker+4 to +7
  // that WithDeclaredSize writes.
  for (std::size_t i = 0; i + 10 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i + 1;
  return 0;
}

Platform::Bytes WithDeclaredSize(Platform::Bytes jpeg, std::uint16_t width, std::uint16_t height) {
  const std::size_t frame = FrameMarkerOffset(jpeg);
  if (frame == 0) return jpeg;
  // Big-endian, height before width: a width of 300 (0x012C) is written as 0x01 then 0x2C.
  const std::uint8_t size[] = {static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
                               static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width)};
  for (std::size_t i = 0; i < 4; ++i) jpeg[frame + kHeightAt + i] = size[i];
  return jpeg;
}

Platform::Bytes AsProgressiveFullColour(Platform::Bytes jpeg) {
  const std::size_t frame = FrameMarkerOffset(jpeg);
  if (frame == 0) return jpeg;
  jpeg[frame] = kProgressiveFrame;
  // With three components, the sampling bytes written are at marker+10, +13 and +16.
  for (std::size_t c = 0; c < jpeg[frame + kComponentCountAt]; ++c)
    jpeg[frame + kFirstSamplingAt + 3 * c] = kFullResolution;
  return jpeg;
}

}  // namespace TestSupport
