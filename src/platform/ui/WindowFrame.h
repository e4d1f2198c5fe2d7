// The Qt top-level window behind a framework window: it turns Qt's window
// events into the framework window's events and gives Return and Escape to
// the default and cancel buttons. Its frame offers the controls the window
// has: a window that cannot be resized keeps its size, and one without a
// close box is only hidden when the window manager asks it to close.
#pragma once

#include "platform/ui/FrameControls.h"

#include <QMainWindow>

namespace Platform {

class Window;

class WindowFrame : public QMainWindow {
 public:
  WindowFrame(Window& owner, const FrameControls& controls);
  Window& Owner() const { return owner_; }
  const FrameControls& Controls() const { return controls_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Window& owner_;
  FrameControls controls_;
};

}  // namespace Platform
