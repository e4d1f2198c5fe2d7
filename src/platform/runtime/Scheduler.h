// Runs the cooperative threads from the Qt event loop. A pass resumes
// ready threads in turn until a time budget is used, so a walk that yields
// after every item is not slowed to one item per repaint, while the
// window still gets the loop back every few milliseconds.
//
// Passes are started by zero-interval timers, one per nesting level: Qt
// never fires a timer again while its own timeout is still being handled,
// so when a thread resumed by one timer opens a modal dialog, the dialog's
// event loop needs the next timer to keep the other threads going.
#pragma once

#include "platform/runtime/Fiber.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <deque>
#include <vector>

namespace Platform {

class Scheduler {
 public:
  static Scheduler& Instance();

  // The thread whose stack is in use, or null on the main stack.
  Fiber* Current() const { return current_; }
  // True when the current thread is inside a nested event loop (a modal
  // dialog) that runs on its own stack: parking it there would park the
  // dialog too.
  bool CurrentIsInNestedLoop() const;

  void MakeReady(Fiber& fiber);
  // On the thread's own stack: parks it in `state` until something makes
  // it ready again. An interruptible park of a thread being killed throws
  // ThreadUnwind instead of returning.
  void Park(Fiber& fiber, FiberState state);
  void ParkUninterruptibly(Fiber& fiber);
  // Resumes a parked thread at once, from the caller's stack.
  void Resume(Fiber& fiber);
  void Forget(Fiber& fiber);

  void RunPass();
  void SetTimeSlice(std::chrono::microseconds slice) { timeSlice_ = slice; }
  std::chrono::microseconds TimeSlice() const { return timeSlice_; }

  // Every thread that exists, for unwinding them all when the program ends.
  std::vector<Fiber*> Living() const { return living_; }
  void Adopt(Fiber& fiber) { living_.push_back(&fiber); }

 private:
  Scheduler() = default;
  Fiber* takeReady();
  void armTimers();
  void settleTimers();
  QTimer& timerForLevel(std::size_t level);

  Fiber* current_ = nullptr;
  std::deque<Fiber*> ready_;
  std::vector<Fiber*> living_;
  std::vector<QPointer<QTimer>> levelTimers_;
  std::size_t passDepth_ = 0;
  // One frame of a 60 Hz display: the windows repaint after every slice,
  // and a shorter one only paints frames no screen shows, at the
  // threads' expense.
  std::chrono::microseconds timeSlice_ = std::chrono::milliseconds(16);
};

}  // namespace Platform
