/*
 * Wraps a QGroupBox whose title shows the caption; the caption string is also kept so that Caption
 * can return it by reference.
 */
#include "platform/ui/GroupBox.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QGroupBox>

namespace Platform {

GroupBox::GroupBox(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QGroupBox(window.QtContent())), box_(static_cast<QGroupBox*>(QtWidget())) {
  SetCaption(controlSpec.caption);
}

void GroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  box_->setTitle(ToQt(caption));
}

}  // namespace Platform
