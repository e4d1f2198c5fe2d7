#include "platform/ui/ApplicationEvents.h"

#include "platform/ui/HelpTags.h"
#include "platform/ui/MenuCommands.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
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
    QToolTip::showText(global, ToQt(tag), &widget);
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

}  // namespace Platform
