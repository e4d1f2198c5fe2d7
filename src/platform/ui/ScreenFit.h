// Keeping a window whole on a screen: its frame (the window manager's
// decoration), its menu bar and its content. Window::Show keeps every
// window so.
#pragma once

#include <QRect>
#include <QSize>

namespace Platform {

class Window;

// The frame moved as little as it takes to lie inside `area`. A frame
// larger than the area keeps its top-left corner inside, where the title
// bar and the menu bar are.
QRect FitFrameInto(const QRect& frame, const QRect& area);

// Moves the window as little as it takes to lie whole on the screen it is
// on; one larger than the screen keeps its title bar on it. `framedOnly`:
// only when the window system has framed the window, so that the frame is
// known rather than taken to be the usual title bar.
void KeepOnScreen(Window& window, bool framedOnly = false);

// The size of the whole window: the content, the menu bar and the window
// manager's frame (as it was when the window was last shown; before, the
// style's title bar).
QSize OuterSize(const Window& window);

}  // namespace Platform
