/*
 * Maps each Thread call onto its Fiber's state and the Scheduler singleton, which parks, readies
 * and resumes fibers. A thread parks itself at once only when it is the current fiber and not
 * inside a nested event loop; otherwise the call changes the fiber's recorded state or sets
 * suspendRequested or killRequested. The fiber's wakeTimer takes a sleeping fiber back to Ready.
 * Kill sets killRequested and switches to a parked fiber so that it unwinds before Kill returns.
 */
#include "platform/runtime/Thread.h"

#include "platform/runtime/Fiber.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/StackCheck.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

// The states in which the fiber has a stack but is not executing, so Kill can switch to it and let
// it unwind.
bool isParked(FiberState state) {
  return state == FiberState::Ready || state == FiberState::Waiting || state == FiberState::Suspended ||
         state == FiberState::Sleeping;
}

}  // namespace

Thread::Thread(std::function<void()> run)
    : run_(std::move(run)), fiber_(std::make_unique<Fiber>(*this, [this] { Event_Run(); })) {
  // The timer readies the fiber only while it still sleeps, so a timeout arriving after Resume or
  // Suspend changed the state does nothing.
  QObject::connect(&fiber_->wakeTimer, &QTimer::timeout, [fiber = fiber_.get()] {
    if (fiber->state == FiberState::Sleeping) Scheduler::Instance().MakeReady(*fiber);
  });
}

Thread::~Thread() {
  // Its stack is still in use below us: freeing it would crash later.
  if (fiber_->state == FiberState::Running) qFatal("A thread was destroyed while its own code was running");
  // Killed before it is forgotten, so a parked fiber unwinds while the scheduler still knows it.
  Kill();
  Scheduler::Instance().Forget(*fiber_);
}

// Example: SetStackSize(4096) stores 131072.
void Thread::SetStackSize(std::size_t bytes) { stackSize_ = std::max(bytes, MinimumStackSize); }

bool Thread::Run() {
  if (State() != ThreadState::NotRunning) throw std::logic_error("The thread is already running");
  Scheduler& scheduler = Scheduler::Instance();
  if (!fiber_->Prepare(stackSize_)) return false;
  // Forgotten before it is adopted, so a thread that is run again starts from a fresh
  // registration.
  scheduler.Forget(*fiber_);
  scheduler.Adopt(*fiber_);
  scheduler.MakeReady(*fiber_);
  return true;
}

void Thread::Sleep(int milliseconds) {
  Scheduler& scheduler = Scheduler::Instance();
  const bool isCurrent = scheduler.Current() == fiber_.get();
  // The current thread cannot park inside a nested loop, so it does not sleep; another thread
  // sleeps only from Ready. A Waiting or Suspended one is left as it is.
  if (isCurrent ? scheduler.CurrentIsInNestedLoop() : fiber_->state != FiberState::Ready) return;
  // A negative wait is raised to 0: Sleep(-5) arms a 0 ms timer.
  fiber_->wakeTimer.start(std::max(milliseconds, 0));
  if (isCurrent) {
    scheduler.Park(*fiber_, FiberState::Sleeping);
  } else {
    // The fiber is not executing, so marking it Sleeping is enough; the wake timer readies it.
    fiber_->state = FiberState::Sleeping;
  }
}

void Thread::Suspend() {
  Scheduler& scheduler = Scheduler::Instance();
  if (scheduler.Current() == fiber_.get() && !scheduler.CurrentIsInNestedLoop()) {
    scheduler.Park(*fiber_, FiberState::Suspended);
    return;
  }
  switch (fiber_->state) {
    case FiberState::Ready:
    case FiberState::Sleeping:
      // A sleeping thread that is suspended no longer keeps a pending wake-up.
      fiber_->wakeTimer.stop();
      fiber_->state = FiberState::Suspended;
      break;
    case FiberState::Waiting:
    case FiberState::Running:
      // It cannot be parked now; the flag is kept for the moment it would next continue.
      fiber_->suspendRequested = true;
      break;
    default:
      break;
  }
}

void Thread::Resume() {
  // Cleared first, so a Suspend that was put off no longer parks the thread.
  fiber_->suspendRequested = false;
  if (fiber_->state == FiberState::Suspended || fiber_->state == FiberState::Sleeping) {
    Scheduler::Instance().MakeReady(*fiber_);
  }
}

void Thread::Kill() {
  Scheduler& scheduler = Scheduler::Instance();
  // A fiber with no live stack has nothing to unwind.
  if (fiber_->state == FiberState::Finished || fiber_->state == FiberState::NotStarted) return;
  fiber_->killRequested = true;
  if (scheduler.Current() == fiber_.get()) {
    // From a nested loop only the flag is set; otherwise the stack is unwound from here.
    if (!scheduler.CurrentIsInNestedLoop()) throw ThreadUnwind();
    return;
  }
  // Work handed to a worker OS thread still uses this stack: let it end.
  while (fiber_->uninterruptibleWaits > 0 && fiber_->state != FiberState::Running) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  if (isParked(fiber_->state)) {
    fiber_->wakeTimer.stop();
    // With killRequested set, switching to the parked fiber makes it unwind now.
    scheduler.Resume(*fiber_);
  }
}

ThreadState Thread::State() const {
  switch (fiber_->state) {
    case FiberState::Ready:
    case FiberState::Running:
      // A Ready fiber counts as Running: it will run at its next turn.
      return ThreadState::Running;
    case FiberState::Waiting:
      return ThreadState::Waiting;
    case FiberState::Suspended:
      return ThreadState::Suspended;
    case FiberState::Sleeping:
      return ThreadState::Sleeping;
    case FiberState::NotStarted:
    case FiberState::Finished:
      break;
  }
  return ThreadState::NotRunning;
}

std::exception_ptr Thread::UncaughtException() const { return fiber_->uncaughtException; }

Thread* Thread::Current() {
  Fiber* fiber = Scheduler::Instance().Current();
  return fiber ? &fiber->owner : nullptr;
}

void Thread::Yield() {
  Scheduler& scheduler = Scheduler::Instance();
  Fiber* fiber = scheduler.Current();
  if (fiber == nullptr) {
    scheduler.RunPass();
    return;
  }
  // The stack is checked before any early return, so a deep recursion that yields fails here even
  // inside a nested loop.
  CheckStack();
  if (scheduler.CurrentIsInNestedLoop()) return;
  scheduler.Park(*fiber, FiberState::Ready);
}

void Thread::SetTimeSlice(std::chrono::microseconds slice) { Scheduler::Instance().SetTimeSlice(slice); }

std::chrono::microseconds Thread::TimeSlice() { return Scheduler::Instance().TimeSlice(); }

void Thread::Event_Run() {
  if (run_) run_();
}

// Rethrows the exception being handled and lets only ThreadUnwind escape; any other exception is
// swallowed. It must be called inside a catch block, since throw; with no exception being handled
// calls std::terminate.
void RethrowIfUnwinding() {
  try {
    throw;
  } catch (const ThreadUnwind&) {
    throw;
  } catch (...) {
  }
}

}  // namespace Platform
