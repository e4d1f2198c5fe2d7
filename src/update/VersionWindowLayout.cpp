/*
 * Holds the new-version window's settings and its control table for VersionWindow's constructor.
 * The window is a fixed 375 by 450 movable modal placed over its parent, with only a close box.
 * From top to bottom the table holds the heading, the version line, the read-only scrolling change
 * field, the link or error line, and the button row with Close to the left of Go to Download Page.
 */
#include "update/VersionWindowLayout.h"

namespace VersionWindowLayout {

namespace {

using namespace Platform;

constexpr Color kHeadingBlue{0, 0, 127};

// Bounds read left, top, width, height. The column starts at x 20, and DownloadVers ends at 202 +
// 153 = 355, the same right edge as the field (20 + 335), leaving 20 to the 375 width. The buttons
// end at 430, 20 above the 450 height.
const ControlSpec kControls[] = {
    {.kind = ControlKind::PushButton,
     .name = "DownloadVers",
     .caption = "&Go to Download Page",
     .bounds = {202, 410, 153, 20},
     .text = {.size = 12},
     .defaultButton = true},
    {.kind = ControlKind::PushButton,
     .name = "CancelVers",
     .caption = "&Close",
     .bounds = {130, 410, 60, 20},
     .text = {.size = 12},
     .cancelButton = true},
    {.kind = ControlKind::StaticText,
     .name = "StaticText1",
     .caption = "There is a newer version of Quillmere.\r\rIt is highly recommended that you keep updated.",
     .bounds = {20, 13, 340, 52},
     .text = {.size = 13, .color = kHeadingBlue},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "StaticText2",
     .caption = "Version:",
     .bounds = {20, 76, 60, 20},
     .text = {.size = 12}},
    {.kind = ControlKind::StaticText, .name = "VersionText", .bounds = {85, 76, 100, 20}, .text = {.size = 12}},
    {.kind = ControlKind::StaticText,
     .name = "StaticText3",
     .caption = "These are the changes:",
     .bounds = {20, 106, 170, 20},
     .text = {.size = 12}},
    {.kind = ControlKind::EditField,
     .name = "ChangeField",
     .bounds = {20, 128, 335, 244},
     .text = {.size = 12},
     .edit = {.multiLine = true, .readOnly = true, .verticalScrollBar = true},
     .backColor = Color{0xFF, 0xFF, 0xFF}},
    {.kind = ControlKind::StaticText, .name = "ErrorText", .bounds = {20, 378, 345, 20}, .text = {.size = 10}},
};

}  // namespace

const WindowSettings& Settings() {
  // Minimum, maximum and actual sizes are all 375 by 450 and resizable is false, so the window
  // cannot change size.
  static const WindowSettings settings{
      .className = "VersionWindow",
      .title = "New Version Available",
      .kind = WindowKind::MovableModal,
      .width = 375,
      .height = 450,
      .minWidth = 375,
      .minHeight = 450,
      .maxWidth = 375,
      .maxHeight = 450,
      .resizable = false,
      .closeBox = true,
      .minimizeBox = false,
      .zoomBox = false,
      .placement = Placement::ParentWindow,
  };
  return settings;
}

// The span views the file-scope array, so it stays valid after the call returns.
std::span<const ControlSpec> Controls() { return kControls; }

}  // namespace VersionWindowLayout
