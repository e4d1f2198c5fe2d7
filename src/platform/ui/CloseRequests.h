// A close that the window manager asks for (the frame's close button, Alt+F4)
// taken before the frame sees it: the window runs its own answer instead of
// closing. Closes from the program itself, and the quit, still close it.
#pragma once

#include "platform/ui/Window.h"

#include <functional>

namespace Platform {

void RunOnCloseRequests(Window& window, std::function<void()> answer);

}  // namespace Platform
