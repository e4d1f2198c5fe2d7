// Runs the event loop until a condition holds or a deadline passes; each
// round processes one batch of events (one scheduler pass at most), so a
// test can look at the windows between the threads' turns.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const QDeadlineTimer deadline(timeout);
  // Wakes the wait below when nothing else happens before the deadline.
  QTimer wakeAtDeadline;
  wakeAtDeadline.setSingleShot(true);
  wakeAtDeadline.start(timeout);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}
