// A menu bar written as data: its menus in order, then its items in order,
// each naming the menu it is appended to.
#pragma once

#include "platform/ui/MenuItem.h"

#include <span>

struct MenuSpec {
  const char* name;
  const char* caption;
  bool autoEnable;
};

struct MenuItemSpec {
  const char* menu;
  const char* name;
  const char* caption;  // "-" for a separator
  const char* shortcut;
  bool autoEnable;
  Platform::MenuItemKind kind = Platform::MenuItemKind::Plain;
};

// Appends the menus, then each item to the menu of its row.
void BuildMenuBar(Platform::MenuBar& bar, std::span<const MenuSpec> menus, std::span<const MenuItemSpec> items);
