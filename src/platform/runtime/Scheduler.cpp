/*
 * Keeps a FIFO of ready fibers and resumes them from zero-interval QTimer timeouts. MakeReady
 * queues a fiber and arms the timers, and RunPass drains the queue within the time slice. Park and
 * ParkUninterruptibly switch a fiber out until MakeReady and a pass resume it. passDepth_ counts
 * the passes running inside one another, which decides how many level timers stay armed.
 */
#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace Platform {

Scheduler& Scheduler::Instance() {
  static Scheduler scheduler;
  return scheduler;
}

bool Scheduler::CurrentIsInNestedLoop() const {
  // A fiber inside a modal dialog sees a higher loop level than the one noted when it was last
  // resumed.
  return current_ != nullptr && QThread::currentThread()->loopLevel() > current_->loopLevelAtResume;
}

void Scheduler::MakeReady(Fiber& fiber) {
  fiber.wakeTimer.stop();
  // A pending suspend request takes the wake-up instead: the fiber becomes Suspended and is not
  // queued.
  if (fiber.suspendRequested) {
    fiber.suspendRequested = false;
    fiber.state = FiberState::Suspended;
    return;
  }
  fiber.state = FiberState::Ready;
  // queued keeps a fiber in ready_ at most once; takeReady drops a stale entry left by a fiber
  // that has parked again.
  if (!fiber.queued) {
    fiber.queued = true;
    ready_.push_back(&fiber);
  }
  armTimers();
}

void Scheduler::Park(Fiber& fiber, FiberState state) {
  if (fiber.killRequested) throw ThreadUnwind();
  if (state == FiberState::Ready) {
    MakeReady(fiber);
  } else {
    fiber.state = state;
  }
  fiber.SwitchOut();
  if (fiber.killRequested) throw ThreadUnwind();
}

void Scheduler::ParkUninterruptibly(Fiber& fiber) {
  ++fiber.uninterruptibleWaits;
  fiber.state = FiberState::Waiting;
  fiber.SwitchOut();
  --fiber.uninterruptibleWaits;
}

void Scheduler::Resume(Fiber& fiber) {
  Fiber* const resumer = current_;
  current_ = &fiber;
  fiber.state = FiberState::Running;
  // Stored so that CurrentIsInNestedLoop can later tell whether a nested loop has been opened
  // since.
  fiber.loopLevelAtResume = QThread::currentThread()->loopLevel();
  fiber.SwitchIn();
  current_ = resumer;
}

void Scheduler::Forget(Fiber& fiber) {
  std::erase(ready_, &fiber);
  std::erase(living_, &fiber);
}

Fiber* Scheduler::takeReady() {
  while (!ready_.empty()) {
    Fiber* fiber = ready_.front();
    ready_.pop_front();
    fiber->queued = false;
    if (fiber->state == FiberState::Ready) return fiber;
  }
  return nullptr;
}

void Scheduler::RunPass() {
  ++passDepth_;
  if (!ready_.empty()) armTimers();
  const auto deadline = std::chrono::steady_clock::now() + timeSlice_;
  // Every thread ready at the start gets a turn, however short the slice.
  std::size_t turnsOwed = ready_.size();
  while (Fiber* fiber = takeReady()) {
    Resume(*fiber);
    if (turnsOwed > 0) --turnsOwed;
    // For example, three fibers ready at the start all get a turn even if the first takes 30 ms;
    // after them, fibers run only until the 16 ms slice has passed.
    if (turnsOwed == 0 && std::chrono::steady_clock::now() >= deadline) break;
  }
  --passDepth_;
  settleTimers();
}

// A pass at depth d is under way inside d timeouts at most, so the timers
// of levels 0..d leave at least one that can still fire.
void Scheduler::armTimers() {
  for (std::size_t level = 0; level <= passDepth_; ++level) {
    QTimer& timer = timerForLevel(level);
    if (!timer.isActive()) timer.start();
  }
}

void Scheduler::settleTimers() {
  const bool idle =
      std::none_of(ready_.begin(), ready_.end(), [](const Fiber* fiber) { return fiber->state == FiberState::Ready; });
  for (std::size_t level = 0; level < levelTimers_.size(); ++level) {
    // With nothing ready, every timer stops; otherwise only levels above the current depth stop,
    // so the outermost pass leaves timer 0 running.
    if (levelTimers_[level] && (idle || level > passDepth_)) levelTimers_[level]->stop();
  }
}

QTimer& Scheduler::timerForLevel(std::size_t level) {
  if (levelTimers_.size() <= level) levelTimers_.resize(level + 1);
  if (!levelTimers_[level]) {
    // Owned by the application object, so that they go with the event loop.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [this] { RunPass(); });
    levelTimers_[level] = timer;
  }
  return *levelTimers_[level];
}

}  // namespace Platform
