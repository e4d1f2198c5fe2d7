/*
 * Answers which help tag shows at a point of a window, honouring one application-wide switch.
 */
#include "platform/ui/HelpTags.h"

#include "platform/ui/Control.h"
#include "platform/ui/Window.h"

namespace Platform {

namespace {

bool helpTagsEnabled = true;

bool Contains(const Control& control, int x, int y) {
  // The bounds are half-open: a control at Left 10 with Width 5 covers x 10 through 14.
  return x >= control.Left() && x < control.Left() + control.Width() && y >= control.Top() &&
         y < control.Top() + control.Height();
}

}  // namespace

bool HelpTags::Enabled() { return helpTagsEnabled; }

void HelpTags::SetEnabled(bool enabled) { helpTagsEnabled = enabled; }

std::string HelpTags::TagAt(const Window& window, int x, int y) {
  if (!helpTagsEnabled) return {};
  const auto& controls = window.Controls();
  // Controls are checked from the last to the first; a hidden control, or one not under the point,
  // is passed over.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const Control& control = **it;
    if (!control.IsShown() || !Contains(control, x, y)) continue;
    if (!control.HelpTag().empty()) return control.HelpTag();
    // An enabled control without a tag hides any tag under it, while a disabled one lets the
    // search go on.
    if (control.Enabled()) return {};
  }
  return {};
}

}  // namespace Platform
