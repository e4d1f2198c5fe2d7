// A filled rectangle with an optional border.
#pragma once

#include "platform/ui/Control.h"

#include <optional>

namespace Platform {

class Rectangle : public Control {
 public:
  Rectangle(Window& window, const ControlSpec& controlSpec);

  std::optional<Color> FillColor() const { return fill_; }
  void SetFillColor(std::optional<Color> color);
  std::optional<Color> BorderColor() const { return border_; }
  void SetBorderColor(std::optional<Color> color);

 private:
  // RectangleWidget reads fill_ and border_ directly when it paints.
  friend class RectangleWidget;
  // An empty optional means nothing is painted for that part. Both start from the spec's backColor
  // and borderColor.
  std::optional<Color> fill_;
  std::optional<Color> border_;
};

}  // namespace Platform
