// A menu item, a menu (an item holding items) or a separator (caption "-").
// Code finds items by name. An "&" in a caption marks the access key; a
// shortcut written "Cmd+S" is Ctrl+S on this platform. The item is the one
// model of its state: every window that shows it shows the same caption,
// enabled state and visibility.
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QAction;

namespace Platform {

// What the platform makes of an item beyond its own command: the quit item
// is the program's Quit, reachable from every window, and quits when no
// action takes its command. The preferences and application-menu items
// belong in an application menu where the platform has one; this one has
// none, so they stay where their bar puts them.
enum class MenuItemKind { Plain, Quit, Preferences, ApplicationMenu };

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption, std::string shortcut = {}, bool autoEnable = false);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem();

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Shortcut() const { return shortcut_; }
  QKeySequence KeySequence() const;
  bool IsSeparator() const { return caption_ == "-"; }
  MenuItemKind Kind() const { return kind_; }
  void SetKind(MenuItemKind kind) { kind_ = kind; }

  // An auto-enabled item starts every enabling pass enabled, the others disabled.
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  MenuItem& Append(std::unique_ptr<MenuItem> item);
  MenuItem& Append(std::string name, std::string caption, std::string shortcut = {}, bool autoEnable = false);
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& Item(int index) const { return *items_.at(static_cast<size_t>(index)); }
  // This item or the first item of that name below it; null when there is none.
  MenuItem* Find(const std::string& name);

  // A window's menu shows the item through this action.
  void AttachAction(QAction* action);

 private:
  void UpdateActions();

  std::string name_;
  std::string caption_;
  std::string shortcut_;
  bool autoEnable_;
  MenuItemKind kind_ = MenuItemKind::Plain;
  bool enabled_;
  bool visible_ = true;
  std::vector<std::unique_ptr<MenuItem>> items_;
  std::vector<QPointer<QAction>> actions_;
};

// A menu bar: the ordered menus a window shows.
class MenuBar : public MenuItem {
 public:
  MenuBar() : MenuItem({}, {}, {}, true) {}
  // The item of that name; throws std::out_of_range when there is none.
  MenuItem& Item(const std::string& name);
  using MenuItem::Item;
  // The first visible item of that kind; null when there is none.
  MenuItem* FindKind(MenuItemKind kind);
};

}  // namespace Platform
