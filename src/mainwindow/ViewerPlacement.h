// Where the viewer windows open: the place and size stored when the user
// last closed them, and for the image viewer a size that fits the image.
#pragma once

#include "platform/ui/Window.h"

namespace ViewerPlacement {

// Moves the window to the stored place; a place the window cannot take
// (read back off the left or top of the screen) becomes 350 or 100.
void MoveTo(Platform::Window& window, int left, int top);

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The image viewer's size for a picture of `picture` pixels: the picture
// with the path bar below it, at least 500 by 350, and no larger than
// `available`, the part of the screen's available area left to the
// window's content, less 20 pixels.
Size ImageWindowSize(Size picture, Size available);

}  // namespace ViewerPlacement
