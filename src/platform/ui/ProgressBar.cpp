#include "platform/ui/ProgressBar.h"

#include "platform/ui/Window.h"

#include <QProgressBar>
#include <algorithm>

namespace Platform {

ProgressBar::ProgressBar(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QProgressBar(window.QtContent())),
      bar_(static_cast<QProgressBar*>(QtWidget())),
      value_(controlSpec.value.value_or(0)),
      maximum_(controlSpec.maximum),
      barUpdate_(*bar_, [this] { Apply(); }) {
  bar_->setTextVisible(false);
  Apply();
}

// The properties keep what code set at once; the bar takes them when
// events next run, once for all the changes before: a run moves it at
// every file, and only the latest value is ever seen.
void ProgressBar::SetValue(int value) {
  value_ = value;
  barUpdate_.Request();
}

void ProgressBar::SetMaximum(int maximum) {
  maximum_ = maximum;
  barUpdate_.Request();
}

// The bar shows the value within range. It is painted when events next
// run, as the other controls are: Qt paints a bar whose filled part grew at
// once, which would paint it twice in one turn of the event loop.
void ProgressBar::Apply() {
  const int maximum = std::max(0, maximum_);
  bar_->setUpdatesEnabled(false);
  bar_->setRange(0, maximum);
  bar_->setValue(std::clamp(value_, 0, maximum));
  bar_->setUpdatesEnabled(true);
}

}  // namespace Platform
