// Row builders for the kinds of control the Preferences window's tabs
// hold many of, each with the text size the tabs give them.
#pragma once

#include "platform/ui/ControlSpec.h"

namespace PrefsWindowLayout {

// A group box on one tab of TabPanel1, with its 12-point caption.
inline Platform::ControlSpec GroupBoxRow(const char* name, const char* caption, Platform::Bounds bounds, int tab) {
  return {.kind = Platform::ControlKind::GroupBox,
          .name = name,
          .caption = caption,
          .bounds = bounds,
          .parent = "TabPanel1",
          .page = tab,
          .text = {.size = 12}};
}

// A check box in `parent` with an 11-point caption, on (1) or off.
inline Platform::ControlSpec CheckBoxRow(const char* name, const char* caption, Platform::Bounds bounds, int value,
                                         const char* parent) {
  return {.kind = Platform::ControlKind::CheckBox,
          .name = name,
          .caption = caption,
          .bounds = bounds,
          .parent = parent,
          .text = {.size = 11},
          .value = value};
}

// A radio button; those with the same parent form one group.
inline Platform::ControlSpec RadioButtonRow(const char* name, const char* caption, Platform::Bounds bounds, int value,
                                            const char* parent) {
  Platform::ControlSpec controlSpec = CheckBoxRow(name, caption, bounds, value, parent);
  controlSpec.kind = Platform::ControlKind::RadioButton;
  return controlSpec;
}

// A row with the help tag it is built with.
inline Platform::ControlSpec Tagged(Platform::ControlSpec controlSpec, const char* helpTag) {
  controlSpec.helpTag = helpTag;
  return controlSpec;
}

}  // namespace PrefsWindowLayout
