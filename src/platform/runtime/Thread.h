// A cooperative thread: code with its own stack that runs on the one
// user-interface thread, taking turns with the event loop. It runs until it
// yields (Yield, Sleep, Suspend, waiting for a signal), so it may touch
// windows and controls directly and needs no locks. Workers yield after
// every item of their work so that the windows stay responsive.
#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace Platform {

class Fiber;

enum class ThreadState {
  Running = 0,  // running, or ready to run at its next turn
  Waiting = 1,  // waiting for a signal or for work on a worker OS thread
  Suspended = 2,
  Sleeping = 3,
  NotRunning = 4,  // not started yet, or ended
};

class Thread {
 public:
  static constexpr std::size_t DefaultStackSize = 524288;
  static constexpr std::size_t MinimumStackSize = 131072;

  // `run` is what the thread does, unless a subclass overrides Event_Run.
  explicit Thread(std::function<void()> run = {});
  // A thread that is still alive is killed first.
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Takes effect at the next Run; sizes below MinimumStackSize are raised
  // to it, so that the stack check's reserve always fits.
  void SetStackSize(std::size_t bytes);
  std::size_t StackSize() const { return stackSize_; }

  // Starts the thread at its next turn, never before the caller yields.
  // False when its stack cannot be made. Starting a thread that is alive
  // throws std::logic_error.
  bool Run();
  // Parks the thread for at least `milliseconds`. A thread that is not the
  // current one is put to sleep only when it is waiting for its turn.
  void Sleep(int milliseconds);
  // Parks the thread until Resume. A thread that cannot be parked at once
  // (it waits for a signal, or shows a modal dialog) is parked at the moment
  // it would next continue.
  void Suspend();
  // Wakes a suspended or sleeping thread.
  void Resume();
  // Ends the thread by unwinding its stack, running its destructors. A
  // parked thread is unwound before Kill returns; the current thread is
  // unwound from here; a thread showing a modal dialog when it next parks.
  void Kill();

  // Called once the thread's body is over, however it ended (returned,
  // threw, was killed, or was killed before it began), on the thread's own
  // stack after the thread counts as no longer running. It must neither
  // throw nor destroy the thread; it may start other threads.
  void SetEndHandler(std::function<void()> ended) { ended_ = std::move(ended); }

  ThreadState State() const;
  // The exception that ended the last run, if one did.
  std::exception_ptr UncaughtException() const;

  // The thread whose code is running, or null outside threads.
  static Thread* Current();
  // Gives the other threads and the event loop their turn. Outside a
  // thread it runs one pass of the ready threads. Inside a modal dialog's
  // event loop that runs on a thread's stack it does nothing. Checks the
  // stack first (CheckStack).
  static void Yield();

  // How long one pass of the event loop may keep resuming ready threads
  // before the windows get their turn again (16 ms unless set).
  static void SetTimeSlice(std::chrono::microseconds slice);
  static std::chrono::microseconds TimeSlice();

 protected:
  virtual void Event_Run();

 private:
  friend class Fiber;

  std::function<void()> run_;
  std::function<void()> ended_;
  std::size_t stackSize_ = DefaultStackSize;
  std::unique_ptr<Fiber> fiber_;
};

// Call first in a catch (...) inside thread code: a thread being killed
// must go on unwinding.
void RethrowIfUnwinding();

}  // namespace Platform
