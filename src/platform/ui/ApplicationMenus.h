// The application's side of the menus: its menu bar, which every window
// without a bar of its own shows; the menu commands bound to the
// application, which run whatever window is in front; and the
// application's enabling rules, which run in every enabling pass after the
// front window's.
#pragma once

#include <functional>
#include <string>

namespace Platform {

class MenuBar;

class ApplicationMenus {
 public:
  static MenuBar* Bar();
  // Windows built afterwards show it; set it before building any window.
  static void SetBar(MenuBar* bar);
  static void AddHandler(const std::string& itemName, std::function<bool()> handler);
  static const std::function<bool()>* Handler(const std::string& itemName);
  static void SetEnableMenuItems(std::function<void()> rules);
  static void RunEnableMenuItems();
  // Forgets the bar, handlers and rules (the end of a test).
  static void Reset();
};

}  // namespace Platform
