// The new-version window's settings and its layout table, in creation order.
#pragma once

#include "platform/ui/ControlSpec.h"
#include "platform/ui/Window.h"

#include <span>

namespace VersionWindowLayout {

const Platform::WindowSettings& Settings();
std::span<const Platform::ControlSpec> Controls();

}  // namespace VersionWindowLayout
