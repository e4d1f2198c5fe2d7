/*
 * Wraps a QTimer: each setter re-arms it through restart, and each timeout calls fire, which runs
 * the Action and then turns a finished Single timer Off.
 */
#include "platform/runtime/Timer.h"

#include <algorithm>

namespace Platform {

Timer::Timer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() { *alive_ = false; }

void Timer::SetMode(TimerMode mode) {
  mode_ = mode;
  restart();
}

void Timer::SetPeriod(int milliseconds) {
  period_ = std::max(milliseconds, 0);
  restart();
}

void Timer::Reset() { restart(); }

void Timer::restart() {
  if (mode_ == TimerMode::Off) {
    timer_.stop();
    return;
  }
  // Lets fire see that the Action re-armed the timer.
  armedDuringAction_ = true;
  timer_.setSingleShot(mode_ == TimerMode::Single);
  timer_.start(period_);
}

void Timer::fire() {
  // A copy of the flag survives even when the Action destroys the timer.
  const std::shared_ptr<bool> alive = alive_;
  armedDuringAction_ = false;
  // A copy: the Action may replace itself.
  if (const std::function<void()> action = action_) action();
  if (!*alive) return;
  if (mode_ == TimerMode::Single && !armedDuringAction_) mode_ = TimerMode::Off;
}

}  // namespace Platform
