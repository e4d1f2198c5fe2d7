// Where a window's frame goes to lie whole on a screen.
#include "platform/ui/ScreenFit.h"

#include <gtest/gtest.h>

// Bottom and right edges follow from the area: 24 + 976 = 1000 and 1600.
TEST(FitFrameInto, MovesAFrameInFromTheEdgesItCrossesAndKeepsATooLargeOnesCorner) {
  const QRect area(0, 24, 1600, 976);  // below a desktop panel
  struct Case {
    const char* name;
    QRect frame, fitted;
  };
  // A frame that crosses an edge moves back inside: at y 800 and 400 high it ends at 1200, so it
  // moves up to 1000 - 400 = 600. At x 1400 and 500 wide it moves left to 1100. A frame taller or
  // larger than the area is pinned to the area's top or top-left corner (0, 24).
  const Case cases[] = {
      {"inside", {100, 100, 500, 400}, {100, 100, 500, 400}},
      {"title bar above the area", {100, 0, 500, 400}, {100, 24, 500, 400}},
      {"off the left and the bottom", {-30, 800, 500, 400}, {0, 600, 500, 400}},
      {"off the right", {1400, 100, 500, 400}, {1100, 100, 500, 400}},
      {"taller than the area", {100, 300, 500, 1200}, {100, 24, 500, 1200}},
      {"larger than the area, far off", {-900, -900, 2000, 1200}, {0, 24, 2000, 1200}},
  };
  for (const Case& c : cases) EXPECT_EQ(Platform::FitFrameInto(c.frame, area), c.fitted) << c.name;
}
