#include "platform/ui/WindowFrame.h"

#include "platform/ui/Window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

namespace Platform {

WindowFrame::WindowFrame(Window& owner) : owner_(owner) {}

// The close box asks the window, which may refuse or only hide itself.
void WindowFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  owner_.Close();
}

void WindowFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      owner_.Event_Activate();
    } else {
      owner_.Event_Deactivate();
    }
  }
  QMainWindow::changeEvent(event);
}

void WindowFrame::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (isVisible()) owner_.Event_Moved();
}

void WindowFrame::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (owner_.modalLoop_ != nullptr) owner_.modalLoop_->quit();
}

// Keys that no control took arrive here: Return and Enter press the default
// button, Escape the cancel button.
void WindowFrame::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter) && owner_.PressButton(true)) return;
  if (plain && key == Qt::Key_Escape && owner_.PressButton(false)) return;
  QMainWindow::keyPressEvent(event);
}

}  // namespace Platform
