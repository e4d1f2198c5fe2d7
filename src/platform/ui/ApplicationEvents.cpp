#include "platform/ui/ApplicationEvents.h"

#include "platform/ui/HelpTags.h"
#include "platform/ui/MenuCommands.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace Platform {

void ApplicationEvents::EnsureInstalled() {
  static ApplicationEvents* filter = nullptr;
  if (filter != nullptr) return;
  filter = new ApplicationEvents;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

// Every object of the process passes here, also the browser engine's,
// which is built without run-time type information: the sanitizer's check
// of dynamic types cannot tell their type and would stop at a sound call.
__attribute__((no_sanitize("vptr"))) bool ApplicationEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::ToolTip) return HandleHelpTag(*widget, *event);
    if (event->type() == QEvent::KeyPress) return HandleShortcut(*widget, *event);
    if (event->type() == QEvent::Shortcut) return HandleSharedAccessKey(*widget, *event);
  }
  return QObject::eventFilter(watched, event);
}

bool ApplicationEvents::HandleHelpTag(QWidget& widget, QEvent& event) {
  Window* window = Window::OfWidget(&widget);
  if (window == nullptr) return false;
  const QPoint global = static_cast<QHelpEvent&>(event).globalPos();
  const QPoint at = window->QtContent()->mapFromGlobal(global);
  const std::string tag = HelpTags::TagAt(*window, at.x(), at.y());
  if (tag.empty()) {
    QToolTip::hideText();
  } else {
    // As rich text, which Qt wraps at a readable width; plain text would
    // stay one line as wide as the tag is long.
    QToolTip::showText(global, Qt::convertFromPlainText(ToQt(tag), Qt::WhiteSpaceNormal), &widget);
  }
  return true;
}

bool ApplicationEvents::HandleShortcut(QWidget& widget, QEvent& event) {
  const bool seen = &event == lastKey_ && !lastKeyReceiver_.isNull() && lastKeyReceiver_ != &widget &&
                    widget.isAncestorOf(lastKeyReceiver_);
  lastKey_ = &event;
  lastKeyReceiver_ = &widget;
  if (seen) return false;
  const auto& key = static_cast<QKeyEvent&>(event);
  if (!(key.modifiers() & Qt::ControlModifier)) return false;
  Window* window = Window::OfWidget(&widget);
  return window != nullptr && MenuCommands::HandleShortcut(*window, QKeySequence(key.keyCombination()));
}

// Qt gives an access key claimed twice in one window (Alt+N by a menu
// title and a button) to neither: the press only moves the focus. The
// window's own button is what the user sees and means, so when exactly one
// shown, enabled button of the window bears the key, it is clicked.
bool ApplicationEvents::HandleSharedAccessKey(QWidget& widget, QEvent& event) {
  const auto& shortcut = static_cast<QShortcutEvent&>(event);
  if (!shortcut.isAmbiguous()) return false;
  const Window* window = Window::OfWidget(&widget);
  if (window == nullptr) return false;
  QAbstractButton* bearer = nullptr;
  for (QAbstractButton* button : window->QtContent()->findChildren<QAbstractButton*>()) {
    if (button->shortcut() != shortcut.key() || !button->isVisible() || !button->isEnabled()) continue;
    if (bearer != nullptr) return false;
    bearer = button;
  }
  if (bearer == nullptr) return false;
  bearer->animateClick();
  return true;
}

}  // namespace Platform
