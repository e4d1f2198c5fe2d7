// A canvas: an area that draws what its Paint handler draws (nothing
// without one). Canvases also group radio buttons and carry help tags for
// the controls they lie under.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Graphics.h"

#include <functional>

namespace Platform {

class Canvas : public Control {
 public:
  Canvas(Window& window, const ControlSpec& controlSpec);

  std::function<void(Graphics& g)> Paint;
};

}  // namespace Platform
