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
// It is painted when events next run, as the other controls are: Qt paints
// a bar whose filled part grew at once, which a run that moves it at every
// file would wait for at every few files.
void ProgressBar::Apply() {
  const int maximum = std::max(0, maximum_);
  bar_->setUpdatesEnabled(false);
  bar_->setRange(0, maximum);
  bar_->setValue(std::clamp(value_, 0, maximum));
  bar_->setUpdatesEnabled(true);
}

}  // namespace Platform
