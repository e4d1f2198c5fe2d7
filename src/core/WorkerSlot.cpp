#include "core/WorkerSlot.h"

#include "platform/runtime/Rendezvous.h"

#include <algorithm>
#include <utility>

WorkerSlot::~WorkerSlot() {
  next_.reset();
  // Killing it runs its end handler, which finds alive_ already empty.
  alive_.reset();
}

bool WorkerSlot::Busy() const { return alive_ != nullptr || next_ != nullptr; }

bool WorkerSlot::CalledFromWorker() const { return alive_ != nullptr && Platform::Thread::Current() == alive_.get(); }

void WorkerSlot::WaitUntilFree() {
  while (Busy() && !CalledFromWorker()) {
    Platform::Rendezvous rendezvous;
    waiting_.push_back(&rendezvous);
    try {
      rendezvous.Wait();
    } catch (...) {
      std::erase(waiting_, &rendezvous);
      throw;
    }
    std::erase(waiting_, &rendezvous);
  }
}

bool WorkerSlot::Start(std::unique_ptr<Platform::Thread> worker) {
  if (CalledFromWorker()) {
    next_ = std::move(worker);
    return true;
  }
  finished_.reset();
  return run(std::move(worker));
}

bool WorkerSlot::run(std::unique_ptr<Platform::Thread> worker) {
  Platform::Thread* thread = worker.get();
  thread->SetEndHandler([this, thread] { ended(thread); });
  if (!thread->Run()) return false;
  alive_ = std::move(worker);
  return true;
}

// Runs on the ended worker's own stack, so the worker is kept until a later
// start or the slot's end drops it.
void WorkerSlot::ended(Platform::Thread* worker) {
  if (alive_.get() != worker) return;
  finished_ = std::move(alive_);
  if (next_ != nullptr) run(std::move(next_));
  for (Platform::Rendezvous* rendezvous : waiting_) rendezvous->Notify();
}
