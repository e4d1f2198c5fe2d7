/*
 * Turns one layout-table row into a live control. MakeControl switches on the row's kind, builds
 * the matching control class from the window and the whole spec, and hands the caller sole
 * ownership through a unique_ptr. Each control class reads the rest of the spec itself, so this
 * function only chooses the type.
 */
#include "platform/ui/ControlFactory.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/HTMLViewer.h"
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

// The window and spec go unchanged to the chosen constructor, which reads whichever spec fields
// apply to its kind.
std::unique_ptr<Control> MakeControl(Window& window, const ControlSpec& controlSpec) {
  switch (controlSpec.kind) {
    case ControlKind::PushButton:
      return std::make_unique<PushButton>(window, controlSpec);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBox>(window, controlSpec);
    case ControlKind::RadioButton:
      return std::make_unique<RadioButton>(window, controlSpec);
    case ControlKind::StaticText:
      return std::make_unique<StaticText>(window, controlSpec);
    case ControlKind::EditField:
      return std::make_unique<EditField>(window, controlSpec);
    case ControlKind::PopupMenu:
      return std::make_unique<PopupMenu>(window, controlSpec);
    case ControlKind::Slider:
      return std::make_unique<Slider>(window, controlSpec);
    case ControlKind::ProgressBar:
      return std::make_unique<ProgressBar>(window, controlSpec);
    case ControlKind::ProgressWheel:
      return std::make_unique<ProgressWheel>(window, controlSpec);
    case ControlKind::TabPanel:
      return std::make_unique<TabPanel>(window, controlSpec);
    case ControlKind::PagePanel:
      return std::make_unique<PagePanel>(window, controlSpec);
    case ControlKind::GroupBox:
      return std::make_unique<GroupBox>(window, controlSpec);
    case ControlKind::Separator:
      return std::make_unique<Separator>(window, controlSpec);
    case ControlKind::Rectangle:
      return std::make_unique<Rectangle>(window, controlSpec);
    case ControlKind::Canvas:
      return std::make_unique<Canvas>(window, controlSpec);
    case ControlKind::HTMLViewer:
      return std::make_unique<HTMLViewer>(window, controlSpec);
    case ControlKind::ListBox:
      return std::make_unique<ListBox>(window, controlSpec);
  }
  // Reached only when the kind matches none of the cases, for instance a ControlKind made by
  // casting an integer that is not one of its enumerators. The message carries the row's name, so
  // the failing table row can be found.
  throw std::invalid_argument("unknown control kind for " + controlSpec.name);
}

}  // namespace Platform
