/*
 * Describes the manual window as data that its constructor hands to SingleWindow: a frame and six
 * controls, listed in creation order. The manual field takes its caption from ManualText::kText
 * and the contents label from ManualContents::ListText. Both texts are therefore in place before
 * the window's Open handlers run, so Manual_Open can insert its stressed words into the stored
 * text. The Find button starts disabled and the "Press F" message starts hidden.
 */
#include "helpwindows/ManualWindowLayout.h"

#include "core/MenuBar1.h"
#include "helpwindows/ManualContents.h"
#include "helpwindows/ManualText.h"

#include <string>
#include <vector>

namespace ManualWindowLayout {

using namespace Platform;

// The minimum size equals the starting size, so the window can grow up to 32000 but never shrinks
// below 495 by 370.
WindowSettings Settings() {
  // A fresh value is built on each call, so every new window starts from the same settings.
  return {
      .className = "ManualWindow",
      .title = " Manual",
      .kind = WindowKind::Document,
      .width = 495,
      .height = 370,
      .minWidth = 495,
      .minHeight = 370,
      .maxWidth = 32000,
      .maxHeight = 32000,
      .resizable = true,
      .placement = Placement::MainScreenCentre,
      .menuBar = &MenuBar1::instance(),
  };
}

// The list lives in a function-local static because the returned span points into it; a local
// vector would leave the span dangling once the call returned.
std::span<const ControlSpec> Controls() {
  // This list is built on the first call only, so ListText and kText are read once per run.
  static const std::vector<ControlSpec> controls = {
      {.kind = ControlKind::EditField,
       .name = "Manual",
       .caption = std::string(ManualText::kText),
       .bounds = {156, 20, 320, 333},
       .anchors = LockLeft | LockTop | LockRight | LockBottom,
       .text = {.size = 12, .color = Color{0, 0, 0}, .alignment = Alignment::Left},
       .edit = {.multiLine = true, .styled = true, .readOnly = true, .verticalScrollBar = true},
       .backColor = Color{255, 255, 255}},
      {.kind = ControlKind::StaticText,
       .name = "StaticText1",
       .caption = ManualContents::ListText(),
       .bounds = {20, 20, 130, 200},
       .text = {.size = 11, .underline = true, .color = Color{0, 0, 255}, .alignment = Alignment::Left},
       .multiLine = true},
      {.kind = ControlKind::PushButton,
       .name = "FindInManual",
       .caption = "&Find",
       .bounds = {45, 274, 68, 20},
       .text = {.size = 12},
       .enabled = false},
      {.kind = ControlKind::EditField,
       .name = "FindString",
       .bounds = {20, 241, 118, 22},
       .text = {.size = 11, .color = Color{0, 0, 0}},
       .edit = {.maxLength = 100},
       .backColor = Color{255, 255, 255}},
      {.kind = ControlKind::PushButton,
       .name = "CloseManual",
       .caption = "Close",
       .bounds = {45, 330, 68, 20},
       .anchors = LockLeft | LockBottom,
       .text = {.size = 12}},
      {.kind = ControlKind::StaticText,
       .name = "FindMoreMsg",
       .caption = "Press F to find more",
       .bounds = {10, 304, 140, 15},
       .text = {.size = 11, .color = Color{0, 0, 0}, .alignment = Alignment::Center},
       .visible = false},
  };
  // The span covers all six specs.
  return controls;
}

}  // namespace ManualWindowLayout
