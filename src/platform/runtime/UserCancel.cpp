#include "platform/runtime/UserCancel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

namespace Platform {
namespace {

bool IsCancelKey(const QKeyEvent& key) {
  if (key.isAutoRepeat()) return false;
  if (key.key() == Qt::Key_Escape) return true;
  return key.key() == Qt::Key_Period && key.modifiers().testFlag(Qt::ControlModifier);
}

// Watches every key press the application receives; it takes none of
// them, so the keys keep their other meanings.
class CancelKeyWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A press reaches the application once per widget it passes; one
    // press is enough to remember.
    if (event->type() == QEvent::KeyPress && IsCancelKey(*static_cast<QKeyEvent*>(event))) pressed = true;
    return QObject::eventFilter(watched, event);
  }
  bool pressed = false;
};

CancelKeyWatcher* Watcher() {
  // It goes with the application object, and a later one gets its own.
  static QPointer<CancelKeyWatcher> watcher;
  if (watcher.isNull() && QCoreApplication::instance() != nullptr) {
    watcher = new CancelKeyWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
  }
  return watcher;
}

}  // namespace

void BeginCancellableWork() {
  if (CancelKeyWatcher* watcher = Watcher()) watcher->pressed = false;
}

bool UserCancelled() {
  const CancelKeyWatcher* watcher = Watcher();
  return watcher != nullptr && watcher->pressed;
}

}  // namespace Platform
