/*
 * A MenuItem is a named node that holds a caption, shortcut text and flags, owns its child items,
 * and pushes its state to every Qt action attached to it. Actions are held as QPointer, so actions
 * Qt has already deleted are skipped. An item starts enabled exactly when it is auto-enabled.
 * MenuBar is a root MenuItem with lookups by name and by kind.
 */
#include "platform/ui/MenuItem.h"

#include "platform/ui/QtText.h"

#include <QAction>
#include <stdexcept>

namespace Platform {

MenuItem::MenuItem(std::string name, std::string caption, std::string shortcut, bool autoEnable)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      shortcut_(std::move(shortcut)),
      autoEnable_(autoEnable),
      enabled_(autoEnable) {}

MenuItem::~MenuItem() = default;

QKeySequence MenuItem::KeySequence() const {
  QString text = QString::fromStdString(shortcut_);
  // Cmd+ in shortcut text is read as Ctrl+, so "Cmd+S" becomes Ctrl+S.
  text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
  return QKeySequence(text);
}

void MenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  UpdateActions();
}

void MenuItem::SetEnabled(bool enabled) {
  // Returning early on an unchanged value means the enabling pass, which sets every leaf, does not
  // rewrite the actions of items that stay the same.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateActions();
}

void MenuItem::SetVisible(bool visible) {
  visible_ = visible;
  UpdateActions();
}

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
  // The item takes ownership of the child, and the returned reference stays valid for as long as
  // this item lives.
  items_.push_back(std::move(item));
  return *items_.back();
}

MenuItem& MenuItem::Append(std::string name, std::string caption, std::string shortcut, bool autoEnable) {
  return Append(std::make_unique<MenuItem>(std::move(name), std::move(caption), std::move(shortcut), autoEnable));
}

MenuItem* MenuItem::Find(const std::string& name) {
  // The search is depth-first with this item checked first, so the first match in order wins;
  // hidden items are searched too.
  if (name_ == name) return this;
  for (const auto& item : items_) {
    if (MenuItem* found = item->Find(name)) return found;
  }
  return nullptr;
}

void MenuItem::AttachAction(QAction* action) {
  actions_.emplace_back(action);
  UpdateActions();
}

// The shortcut is shown after a tab, where menus show shortcuts; it is not
// given to Qt, because the enabling pass has to run before a shortcut acts.
void MenuItem::UpdateActions() {
  QString text = ToQt(caption_);
  if (!shortcut_.empty()) text += QLatin1Char('\t') + KeySequence().toString(QKeySequence::NativeText);
  for (const QPointer<QAction>& action : actions_) {
    if (action.isNull()) continue;
    if (!IsSeparator()) action->setText(text);
    // Only commands are enabled and disabled; a menu is always available.
    action->setEnabled(items_.empty() ? enabled_ : true);
    action->setVisible(visible_);
  }
}

MenuItem& MenuBar::Item(const std::string& name) {
  MenuItem* item = Find(name);
  // A match on the bar itself is refused, since Find checks the root's own name first.
  if (item == nullptr || item == this) throw std::out_of_range("no menu item named " + name);
  return *item;
}

namespace {

// The search is depth-first over visible items only, so a hidden menu hides all its children from
// it.
MenuItem* FindKindIn(MenuItem& menu, MenuItemKind kind) {
  for (int i = 0; i < menu.Count(); ++i) {
    MenuItem& item = menu.Item(i);
    if (!item.Visible()) continue;
    if (item.Kind() == kind) return &item;
    if (MenuItem* found = FindKindIn(item, kind)) return found;
  }
  return nullptr;
}

}  // namespace

MenuItem* MenuBar::FindKind(MenuItemKind kind) { return FindKindIn(*this, kind); }

}  // namespace Platform
