// The application-wide event filter of the windows layer: it shows help
// tags the framework's way, gives Ctrl shortcuts to the menus before any
// control sees the key, and gives an access key that a window's menu bar
// shares with one of its buttons to the button.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Platform {

class ApplicationEvents : public QObject {
 public:
  static void EnsureInstalled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleHelpTag(QWidget& widget, QEvent& event);
  bool HandleShortcut(QWidget& widget, QEvent& event);
  static bool HandleSharedAccessKey(QWidget& widget, QEvent& event);

  // A key event that no widget takes travels up the parents; it is offered
  // to the menus once, at its first receiver.
  const QEvent* lastKey_ = nullptr;
  QPointer<QWidget> lastKeyReceiver_;
};

}  // namespace Platform
