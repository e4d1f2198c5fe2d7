// A timer as windows own them: it moves deferred work onto the
// user-interface thread. Mode Off, Single (fires once) or Multiple (fires
// every Period). A single-shot timer reads Single until its Action has
// returned, and then Off, unless the Action armed it again.
#pragma once

#include <QTimer>

#include <functional>
#include <memory>

namespace Platform {

enum class TimerMode { Off = 0, Single = 1, Multiple = 2 };

class Timer {
 public:
  // Off, with a period of 1000 ms.
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  TimerMode Mode() const { return mode_; }
  // Arming a timer (Single or Multiple) starts its period anew, also when
  // it was armed already.
  void SetMode(TimerMode mode);
  int Period() const { return period_; }
  // Starts the period anew when the timer is armed.
  void SetPeriod(int milliseconds);
  void SetAction(std::function<void()> action) { action_ = std::move(action); }
  // Starts the period anew when the timer is armed.
  void Reset();

 private:
  void fire();
  void restart();

  TimerMode mode_ = TimerMode::Off;
  int period_ = 1000;
  std::function<void()> action_;
  QTimer timer_;
  bool armedDuringAction_ = false;
  // Lets fire() notice that its Action destroyed the timer.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform
