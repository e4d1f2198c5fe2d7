#include "platform/ui/ScreenFit.h"

#include "platform/ui/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace Platform {

namespace {

// The window manager's frame around the window once it has framed it.
QMargins ShownFrameMargins(const QMainWindow& frame) {
  const QWindow* handle = frame.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The frame as shown; before, a title bar of the style's height stands for it.
QMargins FrameMargins(const QMainWindow& frame) {
  const QMargins shown = ShownFrameMargins(frame);
  return shown.isNull() ? QMargins(0, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0) : shown;
}

}  // namespace

QRect FitFrameInto(const QRect& frame, const QRect& area) {
  QRect fitted = frame;
  if (fitted.right() > area.right()) fitted.moveRight(area.right());
  if (fitted.bottom() > area.bottom()) fitted.moveBottom(area.bottom());
  if (fitted.left() < area.left()) fitted.moveLeft(area.left());
  if (fitted.top() < area.top()) fitted.moveTop(area.top());
  return fitted;
}

void KeepOnScreen(Window& window, bool framedOnly) {
  QMainWindow& frame = *window.QtWindow();
  if (framedOnly && ShownFrameMargins(frame).isNull()) return;
  const QMargins margins = FrameMargins(frame);
  const QRect outer = frame.geometry().marginsAdded(margins);
  const QScreen* screen = QGuiApplication::screenAt(outer.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect fitted = FitFrameInto(outer, screen->availableGeometry());
  if (fitted == outer) return;
  if (frame.testAttribute(Qt::WA_WState_Created) || fitted.top() == outer.top()) {
    frame.setGeometry(fitted.marginsRemoved(margins));
  } else {
    // Before the native window exists, a move places the frame: the window
    // manager puts the title bar there, however high it is.
    frame.move(fitted.topLeft());
  }
}

QSize OuterSize(const Window& window) {
  const QMainWindow& frame = *window.QtWindow();
  return frame.geometry().marginsAdded(FrameMargins(frame)).size();
}

}  // namespace Platform
