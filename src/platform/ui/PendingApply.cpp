/*
 * Folds any number of Request calls into one queued call of apply on the widget's event loop.
 */
#include "platform/ui/PendingApply.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace Platform {

PendingApply::PendingApply(QObject& widget, std::function<void()> apply) : widget_(widget), apply_(std::move(apply)) {}

void PendingApply::Request() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      &widget_,
      [this] {
        // Cleared before apply_ runs, so a Request made during apply_ queues a fresh call.
        pending_ = false;
        apply_();
      },
      Qt::QueuedConnection);
}

}  // namespace Platform
