// One cooperative thread's execution context: its own stack, the switch
// onto it and back, and the scheduling state the scheduler keeps for it.
// Thread (Thread.h) is the public face; this file is the machinery.
#pragma once

#include "platform/runtime/FiberStack.h"

#include <boost/context/fiber.hpp>

#include <QTimer>

#include <cstddef>
#include <exception>
#include <functional>

namespace Platform {

class Thread;

enum class FiberState {
  NotStarted,
  Ready,      // waiting for its turn in the scheduler
  Running,    // its stack is in use: it runs, or shows a modal dialog
  Waiting,    // parked until something it waits for happens
  Suspended,  // parked until Resume
  Sleeping,   // parked until its wake-up timer fires
  Finished,
};

// Thrown inside a thread that is being killed, so that its stack unwinds
// with every destructor run. It is not a std::exception: handlers for those
// let it pass, and a catch (...) must rethrow it (RethrowIfUnwinding).
struct ThreadUnwind {};

class Fiber {
 public:
  Fiber(Thread& owner, std::function<void()> body);
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;

  // Makes a fresh stack and context; false when the stack cannot be made.
  bool Prepare(std::size_t stackBytes);
  // On the resumer's stack: runs the thread until it parks or ends.
  void SwitchIn();
  // On the thread's own stack: gives control back to whoever resumed it.
  void SwitchOut();

  Thread& owner;
  FiberState state = FiberState::NotStarted;
  StackBounds stack;
  int loopLevelAtResume = 0;  // event-loop depth when it was last resumed
  bool queued = false;        // in the scheduler's ready queue
  bool suspendRequested = false;
  bool killRequested = false;
  int uninterruptibleWaits = 0;  // a kill must wait until these are over
  std::exception_ptr uncaughtException;
  QTimer wakeTimer;  // ends a Sleep

 private:
  boost::context::fiber enter(boost::context::fiber&& resumer);
  void runBody();

  std::function<void()> body_;
  boost::context::fiber context_;  // the parked thread, seen from outside
  boost::context::fiber resumer_;  // whoever resumed it, seen from inside
  const void* resumerStackBottom_ = nullptr;
  std::size_t resumerStackSize_ = 0;
};

}  // namespace Platform
