// The application-wide mouse pointer: the standard one, which each widget
// chooses, or a pointer that overrides it everywhere until set back.
#pragma once

namespace Platform {

enum class MouseCursor { Standard, Arrow, PointingHand };

void SetMouseCursor(MouseCursor cursor);

}  // namespace Platform
