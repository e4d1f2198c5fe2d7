// The Qt top-level window behind a framework window: it turns Qt's window
// events into the framework window's events and gives Return and Escape to
// the default and cancel buttons.
#pragma once

#include <QMainWindow>

namespace Platform {

class Window;

class WindowFrame : public QMainWindow {
 public:
  explicit WindowFrame(Window& owner);
  Window& Owner() const { return owner_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Window& owner_;
};

}  // namespace Platform
