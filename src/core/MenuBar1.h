// The Edit-only menu bar of the Preferences and manual windows. Its items
// carry the standard names of the editing commands, which the focused text
// field carries out; every item is always enabled.
#pragma once

#include "platform/ui/MenuItem.h"

class MenuBar1 : public Platform::MenuBar {
 public:
  // The one bar, built when the first window that shows it is built.
  static MenuBar1& instance();

 private:
  MenuBar1();
};
