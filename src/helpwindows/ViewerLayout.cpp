/*
 * Builds the control specs shared by both viewer windows. Each function returns a new ControlSpec
 * by value, which the window's layout places at the bounds it passes in. The names are fixed
 * ("PushButton1", "StaticText1", "HelpButton"), so each window finds these controls by the same
 * names.
 */
#include "helpwindows/ViewerLayout.h"

namespace ViewerLayout {

using namespace Platform;

namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kPathGrey{229, 229, 229};

// Anchored right and bottom, so Close and Help keep their place at the bottom right as the window
// is resized.
ControlSpec BottomButtonRow(const char* name, const char* caption, Bounds bounds) {
  return {.kind = ControlKind::PushButton,
          .name = name,
          .caption = caption,
          .bounds = bounds,
          .anchors = LockRight | LockBottom,
          .text = {.size = 12}};
}

}  // namespace

ControlSpec ViewerRow(const char* name, Bounds bounds) {
  return {.kind = ControlKind::HTMLViewer,
          .name = name,
          .bounds = bounds,
          .anchors = LockLeft | LockTop | LockRight | LockBottom};
}

ControlSpec CloseButtonRow(Bounds bounds) {
  ControlSpec row = BottomButtonRow("PushButton1", "Close", bounds);
  // Only Close becomes the default button; Help comes from the same helper without this flag.
  row.defaultButton = true;
  return row;
}

ControlSpec FileLabelRow(Bounds bounds) {
  return {.kind = ControlKind::StaticText,
          .name = "StaticText1",
          .caption = "File:",
          .bounds = bounds,
          .anchors = LockLeft | LockBottom,
          .text = {.size = 13, .color = kBlack, .alignment = Alignment::Left}};
}

ControlSpec PathFieldRow(const char* name, Bounds bounds) {
  // Anchored left, right and bottom, so the field stretches in width and keeps its height.
  return {.kind = ControlKind::EditField,
          .name = name,
          .bounds = bounds,
          .anchors = LockLeft | LockRight | LockBottom,
          .text = {.size = 12, .color = kBlack},
          .edit = {.readOnly = true, .border = true},
          .backColor = kPathGrey};
}

ControlSpec HelpButtonRow(Bounds bounds) { return BottomButtonRow("HelpButton", "Help", bounds); }

}  // namespace ViewerLayout
