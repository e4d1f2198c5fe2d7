/*
 * Holds the offer's window settings and control table, which PNGlevel's constructor passes to
 * SingleWindow. The window is a 635 by 150 movable modal centred on the main screen, with no
 * close, minimize or zoom box. Its text fills the top. A bottom row holds the one-time notice on
 * the left, then Cancel as the cancel button and Try It as the default button at the right.
 */
#include "update/PNGlevelLayout.h"

namespace PNGlevelLayout {

namespace {

using namespace Platform;

// "totalWebPerc" is replaced by the run's percentage when the text opens.
const char* const kOffer =
    "You may get a higher savings percentage by selecting 'PNG Compression Level 3' in Preferences under the "
    "Miscellaneous tab. Optimizing your web folder could then take longer.\r\r"
    "Click the 'Try It' button to optimize your web folder again with Level 3 selected for this occasion only. "
    "Remember that the current savings percentage for bytes is totalWebPerc.";

// Bounds read left, top, width, height: the text spans 20 + 595 = 615 and Try It spans 535 + 80 =
// 615, each leaving a 20 margin to the 635 width.
const ControlSpec kControls[] = {
    {.kind = ControlKind::StaticText,
     .name = "StaticText1",
     .caption = kOffer,
     .bounds = {20, 20, 595, 82},
     .text = {.size = 12},
     .multiLine = true},
    {.kind = ControlKind::PushButton,
     .name = "PushButton1",
     .caption = "Try It",
     .bounds = {535, 109, 80, 20},
     .text = {.size = 12},
     .defaultButton = true},
    {.kind = ControlKind::PushButton,
     .name = "PushButton2",
     .caption = "Cancel",
     .bounds = {437, 109, 80, 20},
     .text = {.size = 12},
     .cancelButton = true},
    {.kind = ControlKind::StaticText,
     .name = "StaticText2",
     .caption = "This message is only shown once.",
     .bounds = {18, 109, 189, 20},
     .text = {.size = 11}},
};

}  // namespace

const WindowSettings& Settings() {
  // Minimum, maximum and actual sizes are all equal and resizable is false, so the window keeps
  // one size.
  static const WindowSettings settings{
      .className = "PNGlevel",
      .title = "Try a Higher PNG Compression Level",
      .kind = WindowKind::MovableModal,
      .width = 635,
      .height = 150,
      .minWidth = 635,
      .minHeight = 150,
      .maxWidth = 635,
      .maxHeight = 150,
      .resizable = false,
      .closeBox = false,
      .minimizeBox = false,
      .zoomBox = false,
      .placement = Placement::MainScreenCentre,
  };
  // A function-local static: built once on the first call and returned by reference for the
  // program's life.
  return settings;
}

// The span views the file-scope array, so it stays valid after the call returns.
std::span<const ControlSpec> Controls() { return kControls; }

}  // namespace PNGlevelLayout
