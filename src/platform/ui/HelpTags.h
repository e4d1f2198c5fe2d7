// Help tags: the explanatory texts shown while the pointer rests over a
// control. One application-wide switch turns them all off and on. Where a
// control shows none, a disabled control lets the tag of a control under
// it show through, as the framework does: layouts put tag-carrying
// canvases under controls that get disabled.
#pragma once

#include <string>

namespace Platform {

class Window;

class HelpTags {
 public:
  static bool Enabled();
  static void SetEnabled(bool enabled);
  // The tag shown at (x, y) of the window's content area; empty for none.
  static std::string TagAt(const Window& window, int x, int y);
};

}  // namespace Platform
