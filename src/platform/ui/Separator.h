// A separator line, horizontal when wider than high.
#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Separator : public Control {
 public:
  Separator(Window& window, const ControlSpec& controlSpec);
};

}  // namespace Platform
