// Runs the event loop until a condition holds or a deadline passes; each
// round processes one batch of events (one scheduler pass at most), so a
// test can look at the windows between the threads' turns.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const QDeadlineTimer deadline(timeout);
  // Wakes the wait below now and then, up to the deadline: a condition that
  // another OS thread makes true (work off the thread has begun) posts no
  // event, and a wait that checked just before it would sleep to the end.
  constexpr std::chrono::milliseconds kLookAgain(10);
  QTimer wake;
  wake.start(std::min(kLookAgain, timeout));
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}
