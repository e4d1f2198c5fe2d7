// How menu items become commands: the Qt menu bar a window shows for a
// MenuBar, the enabling pass that runs before a menu opens and before a
// shortcut acts, and the dispatch of a chosen item to the handler bound to
// its name (the front window's first, then the application's; the
// standard editing items fall back to the focused text field). The quit
// item quits when no action takes its command, and its shortcut acts in
// every window, also in one whose bar lacks the item.
#pragma once

#include <QKeySequence>

class QMenuBar;

namespace Platform {

class MenuBar;
class MenuItem;
class Window;

class MenuCommands {
 public:
  static QMenuBar* BuildQtMenuBar(Window& window, MenuBar& bar);
  // Items that are not auto-enabled are disabled, then the front window's
  // rules and the application's rules enable what they allow.
  static void RunEnablingPass(Window& front);
  // True when a handler or the standard editing took the command.
  static bool Choose(Window& front, MenuItem& item);
  // Runs the enabling pass and then the command of the item with these
  // keys, when the front window's bar has one and it is enabled.
  static bool HandleShortcut(Window& front, const QKeySequence& keys);
  // The application bar's quit command from outside the menus (the
  // desktop asking the program to end): the same path as choosing it.
  static void ChooseQuit();
};

}  // namespace Platform
