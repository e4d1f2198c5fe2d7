#include "platform/ui/ProgressBar.h"

#include "platform/ui/Window.h"

#include <QProgressBar>
#include <algorithm>

namespace Platform {

ProgressBar::ProgressBar(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QProgressBar(window.QtContent())),
      bar_(static_cast<QProgressBar*>(QtWidget())),
      value_(controlSpec.value.value_or(0)),
      maximum_(controlSpec.maximum) {
  bar_->setTextVisible(false);
  Apply();
}

void ProgressBar::SetValue(int value) {
  value_ = value;
  Apply();
}

void ProgressBar::SetMaximum(int maximum) {
  maximum_ = maximum;
  Apply();
}

// The properties keep what code set; the bar shows the value within range.
void ProgressBar::Apply() {
  const int maximum = std::max(0, maximum_);
  bar_->setRange(0, maximum);
  bar_->setValue(std::clamp(value_, 0, maximum));
}

}  // namespace Platform
