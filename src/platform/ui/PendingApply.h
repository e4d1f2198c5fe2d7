// A control's latest state handed to its Qt widget when events are next
// processed, once for any number of changes before then: for a control a
// worker changes many times between two repaints (a status line, a
// progress bar moved at every file), where the user only ever sees the
// latest state.
#pragma once

#include <functional>

class QObject;

namespace Platform {

class PendingApply {
 public:
  // `apply` runs on the event loop with `widget` as its context: a widget
  // deleted before then takes the queued call with it.
  PendingApply(QObject& widget, std::function<void()> apply);
  PendingApply(const PendingApply&) = delete;
  PendingApply& operator=(const PendingApply&) = delete;

  void Request();

 private:
  QObject& widget_;
  std::function<void()> apply_;
  bool pending_ = false;
};

}  // namespace Platform
