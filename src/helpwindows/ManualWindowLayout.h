// The manual window's frame and controls, in creation order.
#pragma once

#include "platform/ui/ControlSpec.h"
#include "platform/ui/Window.h"

#include <span>

namespace ManualWindowLayout {

Platform::WindowSettings Settings();
std::span<const Platform::ControlSpec> Controls();

}  // namespace ManualWindowLayout
