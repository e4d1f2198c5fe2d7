// A baseline JPEG's frame header rewritten in place: a few kilobytes that
// declare an image of any size, or a coding the data does not follow, as
// a hostile or damaged file may.
#pragma once

#include "platform/images/FileBytes.h"

#include <cstddef>
#include <cstdint>

namespace TestSupport {

// Offset of the start-of-frame segment's marker byte (the C0 after its
// FF); 0 when the file has none.
std::size_t FrameMarkerOffset(const Platform::Bytes& jpeg);

// The JPEG with its frame declaring `width` x `height`.
Platform::Bytes WithDeclaredSize(Platform::Bytes jpeg, std::uint16_t width, std::uint16_t height);

// The JPEG with its frame declaring progressive coding and every component
// at full resolution.
Platform::Bytes AsProgressiveFullColour(Platform::Bytes jpeg);

}  // namespace TestSupport
