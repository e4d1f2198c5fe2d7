// A PNG of blank rows, 1-bit gray: a few kilobytes that declare an image of
// any size, as a hostile or careless site may hold.
#pragma once

#include "platform/images/FileBytes.h"

#include <cstdint>

namespace TestSupport {

Platform::Bytes BlankGrayPng(std::uint32_t width, std::uint32_t height);

}  // namespace TestSupport
