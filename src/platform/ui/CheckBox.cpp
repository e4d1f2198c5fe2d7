/*
 * Builds the check box over a QCheckBox whose caption wraps, takes the caption and first value
 * from the spec, and runs Action on each toggle.
 */
#include "platform/ui/CheckBox.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"
#include "platform/ui/WrappingCaptionButton.h"

#include <QCheckBox>

namespace Platform {

CheckBox::CheckBox(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new WrappingCaptionButton<QCheckBox>(window.QtContent())),
      box_(static_cast<QCheckBox*>(QtWidget())) {
  SetCaption(controlSpec.caption);
  // Set before toggled is connected, so the first value runs no Action; a missing value leaves the
  // box unchecked, and any non-zero value checks it.
  box_->setChecked(controlSpec.value.value_or(0) != 0);
  QObject::connect(box_, &QCheckBox::toggled, this, [this] {
    if (Action) Action();
  });
}

void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  box_->setText(ToQt(caption));
}

bool CheckBox::Value() const { return box_->isChecked(); }

void CheckBox::SetValue(bool value) { box_->setChecked(value); }

}  // namespace Platform
