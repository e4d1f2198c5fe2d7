// The small spinning busy indicator. It turns while it is on screen.
#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class ProgressWheel : public Control {
 public:
  ProgressWheel(Window& window, const ControlSpec& controlSpec);
};

}  // namespace Platform
