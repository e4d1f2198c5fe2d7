#include "platform/system/BringToFront.h"

#include <QApplication>
#include <QWidget>

namespace Platform {
namespace {

// The active window, or when the program is in the background (which is
// when this is asked for) its first visible top-level window.
QWidget* frontWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->isWindow() && !widget->windowFlags().testFlag(Qt::Popup)) return widget;
  }
  return nullptr;
}

}  // namespace

void BringToFront() {
  QWidget* window = frontWindow();
  if (window == nullptr) return;
  window->raise();
  window->activateWindow();
}

}  // namespace Platform
