/*
 * Installs a filter on a window's Qt frame that takes each Close event reaching it and runs the
 * given answer instead; the filter is the frame's child, so it lives as long as the frame.
 */
#include "platform/ui/CloseRequests.h"

#include <QEvent>
#include <QMainWindow>
#include <QObject>

#include <utility>

namespace Platform {

namespace {

class CloseRequestFilter : public QObject {
 public:
  CloseRequestFilter(QObject* frame, std::function<void()> answer) : QObject(frame), answer_(std::move(answer)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    // Ignoring the event and returning true keeps the frame open.
    event->ignore();
    answer_();
    return true;
  }

 private:
  std::function<void()> answer_;
};

}  // namespace

void RunOnCloseRequests(Window& window, std::function<void()> answer) {
  window.QtWindow()->installEventFilter(new CloseRequestFilter(window.QtWindow(), std::move(answer)));
}

}  // namespace Platform
