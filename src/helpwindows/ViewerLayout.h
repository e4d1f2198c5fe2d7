// The rows both viewer windows' layouts share: the viewer that fills the
// window and the bottom bar's Close button, "File:" label, grey path field
// and Help button, each at the place its window gives it.
#pragma once

#include "platform/ui/ControlSpec.h"

namespace ViewerLayout {

// Locked to every edge: it grows with the window.
Platform::ControlSpec ViewerRow(const char* name, Platform::Bounds bounds);
// The default button; Return presses it.
Platform::ControlSpec CloseButtonRow(Platform::Bounds bounds);
Platform::ControlSpec FileLabelRow(Platform::Bounds bounds);
// Read-only, black on grey 229; its Open handler gives it text size 11.
Platform::ControlSpec PathFieldRow(const char* name, Platform::Bounds bounds);
Platform::ControlSpec HelpButtonRow(Platform::Bounds bounds);

}  // namespace ViewerLayout
