// The layout of the configuration wizard: its frame and the controls of its
// five pages, in creation order.
#pragma once

#include "platform/ui/ControlSpec.h"
#include "platform/ui/Window.h"

#include <span>

namespace WelcomeLayout {

const Platform::WindowSettings& Settings();
std::span<const Platform::ControlSpec> Controls();

}  // namespace WelcomeLayout
