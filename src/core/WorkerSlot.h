// One worker at a time: an optimizing run and an operation on the duplicate
// web folder both walk the same folders and write the same Log, so a new
// one never starts while another is alive. A worker counts as alive from
// its start until its body is over, however it ended: a stopped worker
// still runs to its next check of the stop flag, and a start asked for in
// that time waits for it.
#pragma once

#include "platform/runtime/Thread.h"

#include <memory>
#include <vector>

namespace Platform {
class Rendezvous;
}

class WorkerSlot {
 public:
  WorkerSlot() = default;
  // A worker still alive is killed.
  ~WorkerSlot();
  WorkerSlot(const WorkerSlot&) = delete;
  WorkerSlot& operator=(const WorkerSlot&) = delete;

  // A worker is alive, or one is held to start after it.
  bool Busy() const;
  // True when the running code is the alive worker itself.
  bool CalledFromWorker() const;

  // Returns once no worker is alive, letting the event loop and the other
  // threads run meanwhile. Called from inside the alive worker it returns
  // at once: that worker cannot end while its own code waits.
  void WaitUntilFree();

  // Makes `worker` the one alive worker and runs it. Called from inside the
  // alive worker, it is held and runs once that worker's body is over.
  // False when its stack cannot be made; it is then dropped.
  bool Start(std::unique_ptr<Platform::Thread> worker);

 private:
  bool run(std::unique_ptr<Platform::Thread> worker);
  void ended(Platform::Thread* worker);

  std::unique_ptr<Platform::Thread> alive_;
  std::unique_ptr<Platform::Thread> next_;
  // A worker whose body is over; dropped later, off its own stack.
  std::unique_ptr<Platform::Thread> finished_;
  std::vector<Platform::Rendezvous*> waiting_;
};
