// A window's close requests from the window manager (its close box, a
// keyboard shortcut of the desktop) taken before the frame acts on them, so
// the window can run its own close sequence instead.
#pragma once

#include <functional>

namespace Platform {

class Window;

// From now on each close request runs `onRequest` and nothing else.
void InterceptCloseRequests(Window& window, std::function<void()> onRequest);

}  // namespace Platform
