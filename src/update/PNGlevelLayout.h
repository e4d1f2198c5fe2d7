// The layout of the PNG compression-level offer.
#pragma once

#include "platform/ui/ControlSpec.h"
#include "platform/ui/Window.h"

#include <span>

namespace PNGlevelLayout {

const Platform::WindowSettings& Settings();
std::span<const Platform::ControlSpec> Controls();

}  // namespace PNGlevelLayout
