/*
 * Builds Qt menus from MenuItem trees and routes chosen commands back to handlers. Each leaf
 * action's trigger calls Choose, and each top menu runs the enabling pass before it shows. The
 * pass resets leaves to their auto-enable state (editing commands also asking StandardEditing),
 * then lets the window's rules and the application's rules adjust them. Choose tries the front
 * window's handler for the item's name, then the application's, then standard editing. Shortcuts
 * are matched here against visible leaves, and the pass runs before a matched item acts.
 */
#include "platform/ui/MenuCommands.h"

#include "platform/runtime/Application.h"

#include "platform/ui/ApplicationMenus.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StandardEditing.h"
#include "platform/ui/Window.h"

#include <QMenu>
#include <QMenuBar>

namespace Platform {

namespace {

// Items with children become submenus, recursively. Each MenuItem is bound to its Qt action so
// caption, enabled state and visibility follow it; AttachAction fills in the empty caption. The
// trigger lambda captures the window and the item by reference, so both must outlive the Qt menu.
void FillQtMenu(QMenu& qtMenu, MenuItem& menu, Window& window) {
  for (int i = 0; i < menu.Count(); ++i) {
    MenuItem& item = menu.Item(i);
    if (item.IsSeparator()) {
      item.AttachAction(qtMenu.addSeparator());
    } else if (item.Count() > 0) {
      QMenu* submenu = qtMenu.addMenu(QString());
      FillQtMenu(*submenu, item, window);
      item.AttachAction(submenu->menuAction());
    } else {
      QAction* action = qtMenu.addAction(QString());
      QObject::connect(action, &QAction::triggered, &window, [&window, &item] { MenuCommands::Choose(window, item); });
      item.AttachAction(action);
    }
  }
}

// Only leaves are changed: a leaf that is not auto-enabled is disabled, and an auto-enabled leaf
// for which CanPerform gives no answer stays enabled.
void ResetCommandItems(MenuItem& menu) {
  for (int i = 0; i < menu.Count(); ++i) {
    MenuItem& item = menu.Item(i);
    if (item.Count() > 0) {
      ResetCommandItems(item);
    } else {
      // An auto-enabled editing command (EditCut ...) is enabled only where
      // the focused text field can take it.
      item.SetEnabled(item.AutoEnable() && StandardEditing::CanPerform(item.Name()).value_or(true));
    }
  }
}

MenuItem* FindByKeys(MenuItem& menu, const QKeySequence& keys) {
  for (int i = 0; i < menu.Count(); ++i) {
    MenuItem& item = menu.Item(i);
    // Hidden items, and everything under a hidden menu, are skipped; a leaf with no shortcut text
    // never matches.
    if (!item.Visible()) continue;
    if (item.Count() > 0) {
      if (MenuItem* found = FindByKeys(item, keys)) return found;
    } else if (!item.Shortcut().empty() && item.KeySequence() == keys) {
      return &item;
    }
  }
  return nullptr;
}

void RequestQuit() {
  if (Application* application = Application::Instance()) application->Quit(0);
}

// Runs the application's action for the item. The quit item is the
// platform's Quit, which goes on unless the action took the command.
bool ChooseForApplication(MenuItem& item) {
  const auto* handler = ApplicationMenus::Handler(item.Name());
  const bool taken = handler != nullptr && (*handler)();
  // For items other than quit, an existing application handler ends the dispatch whatever it
  // returned, so standard editing is not tried.
  if (item.Kind() != MenuItemKind::Quit) return handler != nullptr;
  if (!taken) RequestQuit();
  return true;
}

MenuItem* ApplicationQuitItem() {
  MenuBar* bar = ApplicationMenus::Bar();
  return bar != nullptr ? bar->FindKind(MenuItemKind::Quit) : nullptr;
}

}  // namespace

QMenuBar* MenuCommands::BuildQtMenuBar(Window& window, MenuBar& bar) {
  auto* qtBar = new QMenuBar;
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItem& menu = bar.Item(i);
    QMenu* qtMenu = qtBar->addMenu(QString());
    // Each top menu runs the enabling pass as it opens, so its items reflect this window's state
    // at that moment.
    QObject::connect(qtMenu, &QMenu::aboutToShow, &window, [&window] { RunEnablingPass(window); });
    FillQtMenu(*qtMenu, menu, window);
    menu.AttachAction(qtMenu->menuAction());
  }
  return qtBar;
}

void MenuCommands::RunEnablingPass(Window& front) {
  // The reset comes first, so the window's and application's rules start from the defaults rather
  // than from the last pass's results.
  if (MenuBar* bar = front.ShownMenuBar()) ResetCommandItems(*bar);
  front.Event_EnableMenuItems();
  ApplicationMenus::RunEnableMenuItems();
}

bool MenuCommands::Choose(Window& front, MenuItem& item) {
  // The window's handler counts only when it returns true; otherwise the application and then
  // standard editing get the item.
  if (const auto* handler = front.MenuHandler(item.Name()); handler != nullptr && (*handler)()) return true;
  if (ChooseForApplication(item)) return true;
  return StandardEditing::Perform(item.Name());
}

void MenuCommands::ChooseQuit() {
  if (MenuItem* quit = ApplicationQuitItem()) {
    ChooseForApplication(*quit);
  } else {
    RequestQuit();
  }
}

bool MenuCommands::HandleShortcut(Window& front, const QKeySequence& keys) {
  MenuBar* bar = front.ShownMenuBar();
  MenuItem* item = bar != nullptr ? FindByKeys(*bar, keys) : nullptr;
  // The application bar's quit shortcut is tried only when the front bar has no match, so a
  // window's own item with the same keys wins.
  if (MenuItem* quit = ApplicationQuitItem();
      item == nullptr && quit != nullptr && !quit->Shortcut().empty() && quit->KeySequence() == keys) {
    item = quit;
  }
  if (item == nullptr) return false;
  // The pass runs before the enabled check so the item's state is current; a disabled item leaves
  // the keys unhandled.
  RunEnablingPass(front);
  if (!item->Enabled()) return false;
  Choose(front, *item);
  // True once the item is chosen, whether or not anything took the command.
  return true;
}

}  // namespace Platform
