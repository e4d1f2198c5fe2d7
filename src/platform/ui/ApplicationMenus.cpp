/*
 * Keeps the application's menu bar, named handlers and enabling rules in one function-local static
 * State; every ApplicationMenus call reads or writes it, and Reset swaps in a fresh one.
 */
#include "platform/ui/ApplicationMenus.h"

#include <map>

namespace Platform {

namespace {

struct State {
  MenuBar* bar = nullptr;
  std::map<std::string, std::function<bool()>> handlers;
  std::function<void()> enableMenuItems;
};

State& Application() {
  static State state;
  return state;
}

}  // namespace

MenuBar* ApplicationMenus::Bar() { return Application().bar; }

void ApplicationMenus::SetBar(MenuBar* bar) { Application().bar = bar; }

void ApplicationMenus::AddHandler(const std::string& itemName, std::function<bool()> handler) {
  // A second handler for the same item name replaces the first.
  Application().handlers[itemName] = std::move(handler);
}

const std::function<bool()>* ApplicationMenus::Handler(const std::string& itemName) {
  const auto& handlers = Application().handlers;
  const auto found = handlers.find(itemName);
  // Null for an unknown name; otherwise a pointer into the map, which Reset invalidates.
  return found == handlers.end() ? nullptr : &found->second;
}

void ApplicationMenus::SetEnableMenuItems(std::function<void()> rules) {
  Application().enableMenuItems = std::move(rules);
}

void ApplicationMenus::RunEnableMenuItems() {
  if (Application().enableMenuItems) Application().enableMenuItems();
}

void ApplicationMenus::Reset() { Application() = State{}; }

}  // namespace Platform
