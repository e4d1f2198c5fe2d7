/*
 * Wraps a Qt push button. The caption and default flag are kept in the control and passed to the
 * widget; the cancel flag stays in the control only. A click and Push both run the Action handler.
 */
#include "platform/ui/PushButton.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QPushButton>

namespace Platform {

PushButton::PushButton(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QPushButton(window.QtContent())),
      button_(static_cast<QPushButton*>(QtWidget())),
      cancel_(controlSpec.cancelButton) {
  // Return belongs to the window's default button, whichever button has the focus.
  button_->setAutoDefault(false);
  SetCaption(controlSpec.caption);
  SetDefault(controlSpec.defaultButton);
  // A click goes through Push, so code and the user reach the same handler.
  QObject::connect(button_, &QPushButton::clicked, this, [this] { Push(); });
}

void PushButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(ToQt(caption));
}

void PushButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  button_->setDefault(isDefault);
}

void PushButton::Push() {
  // With no Action set, a click does nothing.
  if (Action) Action();
}

}  // namespace Platform
