// A test window with a read-only styled field, laid out like a help text
// beside a find box, and a plain editable multi-line field.
#pragma once

#include "platform/ui/EditField.h"
#include "platform/ui/Window.h"

namespace StyledFieldTest {

using namespace Platform;

inline const ControlSpec kStyledFieldLayout[] = {
    {.kind = ControlKind::EditField,
     .name = "Manual",
     .bounds = {156, 20, 320, 333},
     .anchors = LockLeft | LockTop | LockRight | LockBottom,
     .text = {.size = 12},
     .edit = {.multiLine = true, .styled = true, .readOnly = true, .verticalScrollBar = true}},
    {.kind = ControlKind::EditField,
     .name = "Notes",
     .bounds = {20, 20, 120, 200},
     .text = {.size = 11},
     .edit = {.multiLine = true, .verticalScrollBar = true}},
};

inline const WindowSettings kStyledFieldSettings = {.title = "Styled Field", .width = 495, .height = 370};

class StyledFieldWindow : public Window {
 public:
  StyledFieldWindow() : Window(kStyledFieldSettings, kStyledFieldLayout) {}

  EditField& Manual = Find<EditField>("Manual");
  EditField& Notes = Find<EditField>("Notes");
};

}  // namespace StyledFieldTest
