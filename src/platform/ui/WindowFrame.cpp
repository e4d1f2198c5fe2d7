#include "platform/ui/WindowFrame.h"

#include "platform/ui/Window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>

namespace Platform {

WindowFrame::WindowFrame(Window& owner, const FrameControls& controls) : owner_(owner), controls_(controls) {
  // The frame follows the content's fixed size, menu bar included.
  if (!controls_.resize) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The close box asks the window, which may refuse or only hide itself. A
// window without one is only hidden, whatever asked it to close.
void WindowFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (controls_.close) {
    owner_.Close();
  } else {
    owner_.Hide();
  }
}

// The native window exists but is not mapped yet: the window manager reads
// the frame's controls when it maps it.
void WindowFrame::showEvent(QShowEvent* event) {
  AskWindowManagerFor(*this, controls_);
  QMainWindow::showEvent(event);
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
// button, Escape the cancel button. A held Return presses it once: its
// repeats would start the default action over and over.
void WindowFrame::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    if (event->isAutoRepeat() || owner_.PressButton(true)) return;
  }
  if (plain && key == Qt::Key_Escape && owner_.PressButton(false)) return;
  QMainWindow::keyPressEvent(event);
}

}  // namespace Platform
