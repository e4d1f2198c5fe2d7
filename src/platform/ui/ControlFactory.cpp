#include "platform/ui/ControlFactory.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PagePanel.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Separator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/TabPanel.h"

#include <stdexcept>

namespace Platform {

std::unique_ptr<Control> MakeControl(Window& window, const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::PushButton:
      return std::make_unique<PushButton>(window, spec);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBox>(window, spec);
    case ControlKind::RadioButton:
      return std::make_unique<RadioButton>(window, spec);
    case ControlKind::StaticText:
      return std::make_unique<StaticText>(window, spec);
    case ControlKind::EditField:
      return std::make_unique<EditField>(window, spec);
    case ControlKind::PopupMenu:
      return std::make_unique<PopupMenu>(window, spec);
    case ControlKind::Slider:
      return std::make_unique<Slider>(window, spec);
    case ControlKind::ProgressBar:
      return std::make_unique<ProgressBar>(window, spec);
    case ControlKind::ProgressWheel:
      return std::make_unique<ProgressWheel>(window, spec);
    case ControlKind::TabPanel:
      return std::make_unique<TabPanel>(window, spec);
    case ControlKind::PagePanel:
      return std::make_unique<PagePanel>(window, spec);
    case ControlKind::GroupBox:
      return std::make_unique<GroupBox>(window, spec);
    case ControlKind::Separator:
      return std::make_unique<Separator>(window, spec);
    case ControlKind::Rectangle:
      return std::make_unique<Rectangle>(window, spec);
    case ControlKind::Canvas:
      return std::make_unique<Canvas>(window, spec);
    case ControlKind::ListBox:
      return std::make_unique<ListBox>(window, spec);
  }
  throw std::invalid_argument("unknown control kind for " + spec.name);
}

}  // namespace Platform
