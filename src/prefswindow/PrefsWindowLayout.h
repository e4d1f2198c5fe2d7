// The Preferences window's layout: 635 x 517 pixels, the three buttons and
// two check boxes along the bottom, and a tab panel of four tabs, one
// table per tab. Positions are measured from the content area's top-left
// corner for every control, also one inside a group box. The order of the
// rows is the order in which the window lists its controls (the value
// snapshots walk it), opens them and stacks them.
#pragma once

#include "platform/ui/ControlSpec.h"

#include <span>

namespace PrefsWindowLayout {

// The window-level controls and the Filters tab.
std::span<const Platform::ControlSpec> FiltersTab();
std::span<const Platform::ControlSpec> OptimizerTab();
std::span<const Platform::ControlSpec> SmartHandlingTab();
std::span<const Platform::ControlSpec> MiscellaneousTab();

// The four tables in creation order.
std::span<const Platform::ControlSpec> All();

}  // namespace PrefsWindowLayout
