// Windows reached by their class name from code that lies below them: the
// program registers, once at start-up, how each window of the upper layers is
// reached (built hidden on first use, as its own `instance()` builds it), and
// a lower layer asks for "Welcome" or "BrowserWindow" without including it.
#pragma once

#include "platform/ui/Window.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

using WindowAccessor = std::function<Window&()>;

// A later registration of the same class name replaces the earlier one.
void RegisterWindowAccessor(std::string className, WindowAccessor accessor);
bool HasWindowAccessor(std::string_view className);
// The window of that class, built through its accessor when none is live;
// null when none is live and none is registered, and off the interface's
// thread when none is live.
Window* WindowOfClass(std::string_view className);

}  // namespace Platform
