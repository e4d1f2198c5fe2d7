/*
 * Wait blocks in one of two ways: it runs a nested QEventLoop when there is no current fiber or
 * the fiber is inside a nested loop, and otherwise it parks the current fiber. Notify ends either
 * kind of wait.
 */
#include "platform/runtime/Rendezvous.h"

#include "platform/runtime/Scheduler.h"

namespace Platform {

void Rendezvous::Wait(Interruption interruption) {
  Scheduler& scheduler = Scheduler::Instance();
  Fiber* fiber = scheduler.CurrentIsInNestedLoop() ? nullptr : scheduler.Current();
  if (fiber == nullptr) {
    QEventLoop loop;
    waitingLoop_ = &loop;
    if (!notified_) loop.exec();
    waitingLoop_ = nullptr;
    return;
  }
  waitingThread_ = fiber;
  // The park repeats until notified_ is set, because a parked fiber can be resumed before Notify;
  // a Deferred wait checks killRequested only once it has been notified.
  while (!notified_) {
    if (interruption == Interruption::Allowed) {
      scheduler.Park(*fiber, FiberState::Waiting);
    } else {
      scheduler.ParkUninterruptibly(*fiber);
    }
  }
  waitingThread_ = nullptr;
  if (fiber->killRequested) throw ThreadUnwind();
}

void Rendezvous::Notify() {
  notified_ = true;
  if (waitingLoop_ != nullptr) waitingLoop_->quit();
  if (waitingThread_ != nullptr && waitingThread_->state == FiberState::Waiting) {
    Scheduler::Instance().MakeReady(*waitingThread_);
  }
}

}  // namespace Platform
