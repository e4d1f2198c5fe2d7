/*
 * Wraps a QSlider whose orientation is chosen once from the spec's bounds. Every accessor reads or
 * writes the QSlider directly, so no value is cached here, and every change of the value reaches
 * ValueChanged through one signal connection.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Window.h"

#include <QSlider>

namespace Platform {

Slider::Slider(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec,
              new QSlider(controlSpec.bounds.width >= controlSpec.bounds.height ? Qt::Horizontal : Qt::Vertical,
                          window.QtContent())),
      slider_(static_cast<QSlider*>(QtWidget())) {
  slider_->setRange(controlSpec.minimum, controlSpec.maximum);
  slider_->setSingleStep(controlSpec.lineStep);
  slider_->setPageStep(controlSpec.pageStep);
  // With tracking on, valueChanged fires for each position while the thumb is dragged, not only on
  // release.
  slider_->setTracking(true);
  // Without a value in the spec, the thumb starts at the minimum.
  slider_->setValue(controlSpec.value.value_or(controlSpec.minimum));
  // Using this as the context object drops the connection when the Slider goes away.
  QObject::connect(slider_, &QSlider::valueChanged, this, [this] {
    if (ValueChanged) ValueChanged();
  });
}

int Slider::Value() const { return slider_->value(); }
void Slider::SetValue(int value) { slider_->setValue(value); }
int Slider::Minimum() const { return slider_->minimum(); }
// QSlider keeps minimum <= maximum and the value inside the range, so this call can move both of
// them and fire ValueChanged.
void Slider::SetMinimum(int minimum) { slider_->setMinimum(minimum); }
int Slider::Maximum() const { return slider_->maximum(); }
void Slider::SetMaximum(int maximum) { slider_->setMaximum(maximum); }
int Slider::LineStep() const { return slider_->singleStep(); }
void Slider::SetLineStep(int step) { slider_->setSingleStep(step); }
int Slider::PageStep() const { return slider_->pageStep(); }
void Slider::SetPageStep(int step) { slider_->setPageStep(step); }

}  // namespace Platform
