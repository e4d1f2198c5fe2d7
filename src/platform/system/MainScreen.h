// The size of the main screen, whole and without the desktop's panels.
#pragma once

namespace Platform {

struct ScreenGeometry {
  int width = 0;
  int height = 0;
  int availableLeft = 0;
  int availableTop = 0;
  int availableWidth = 0;
  int availableHeight = 0;
};

// All zero when there is no screen.
ScreenGeometry MainScreen();

}  // namespace Platform
