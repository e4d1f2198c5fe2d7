// A slider, horizontal when wider than high. ValueChanged runs on every
// change of the value, also while the thumb is dragged and from code.
#pragma once

#include "platform/ui/Control.h"

#include <functional>

class QSlider;

namespace Platform {

class Slider : public Control {
 public:
  Slider(Window& window, const ControlSpec& controlSpec);

  int Value() const;
  void SetValue(int value);  // clamped to the range
  int Minimum() const;
  void SetMinimum(int minimum);
  int Maximum() const;
  void SetMaximum(int maximum);
  int LineStep() const;
  void SetLineStep(int step);
  int PageStep() const;
  void SetPageStep(int step);

  std::function<void()> ValueChanged;

 private:
  QSlider* slider_;
};

}  // namespace Platform
