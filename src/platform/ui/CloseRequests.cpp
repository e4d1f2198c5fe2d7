#include "platform/ui/CloseRequests.h"

#include "platform/ui/Window.h"

#include <QEvent>
#include <QMainWindow>
#include <QObject>

#include <utility>

namespace Platform {
namespace {

// Takes the frame's close events before the frame sees them; it lives as
// long as the frame.
class CloseRequestFilter : public QObject {
 public:
  CloseRequestFilter(QObject* frame, std::function<void()> onRequest)
      : QObject(frame), onRequest_(std::move(onRequest)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    event->ignore();
    onRequest_();
    return true;
  }

 private:
  std::function<void()> onRequest_;
};

}  // namespace

void InterceptCloseRequests(Window& window, std::function<void()> onRequest) {
  window.QtWindow()->installEventFilter(new CloseRequestFilter(window.QtWindow(), std::move(onRequest)));
}

}  // namespace Platform
