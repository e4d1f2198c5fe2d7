// The application's menu bar: File, Configure, Manage, Info and Help. It
// is the main window's bar and the bar of every window that names none of
// its own. Code reaches its items by name; the application binds the
// application-wide names to its actions and the main window binds its own.
#pragma once

#include "platform/ui/MenuItem.h"

class Menu : public Platform::MenuBar {
 public:
  // The one bar, built on first use and kept until the program ends.
  static Menu& instance();

 private:
  Menu();
};
