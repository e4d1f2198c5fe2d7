// A progress bar from 0 to Maximum; a Maximum of 0 shows a bar that only
// says "busy".
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/PendingApply.h"

class QProgressBar;

namespace Platform {

class ProgressBar : public Control {
 public:
  ProgressBar(Window& window, const ControlSpec& controlSpec);

  int Value() const { return value_; }
  void SetValue(int value);
  int Maximum() const { return maximum_; }
  void SetMaximum(int maximum);

 private:
  void Apply();

  QProgressBar* bar_;
  int value_ = 0;
  int maximum_ = 100;
  PendingApply barUpdate_;
};

}  // namespace Platform
