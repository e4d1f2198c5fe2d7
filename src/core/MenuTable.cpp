/*
 * Appends every menu first and only then the items, so each item row finds the menu it names
 * already on the bar.
 */
#include "core/MenuTable.h"

void BuildMenuBar(Platform::MenuBar& bar, std::span<const MenuSpec> menus, std::span<const MenuItemSpec> items) {
  for (const MenuSpec& menu : menus) bar.Append(menu.name, menu.caption, {}, menu.autoEnable);
  for (const MenuItemSpec& row : items) {
    bar.Item(row.menu).Append(row.name, row.caption, row.shortcut, row.autoEnable).SetKind(row.kind);
  }
}
