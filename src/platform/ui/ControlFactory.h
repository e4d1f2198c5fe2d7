// Makes the control a layout table row asks for.
#pragma once

#include "platform/ui/Control.h"

#include <memory>

namespace Platform {

std::unique_ptr<Control> MakeControl(Window& window, const ControlSpec& controlSpec);

}  // namespace Platform
