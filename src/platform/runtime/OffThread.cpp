#include "platform/runtime/OffThread.h"

#include "platform/runtime/Rendezvous.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/WorkerThreads.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Platform {
namespace {

// How often a waiting caller is asked whether the work should stop: well
// inside the half second within which a stop should take effect.
constexpr std::chrono::milliseconds kWaitingCallInterval{50};

// What the worker tells the caller once the work has returned. Shared, as
// the worker may still hold it when a caller that did not park returns.
struct WorkerCompletion {
  std::mutex mutex;
  std::condition_variable finishedInTime;
  bool finished = false;
  bool parked = false;
  Rendezvous rendezvous;
};

}  // namespace

void RunOnWorkerThread(const std::function<void()>& work, const std::function<void()>& whileWaiting) {
  const auto completion = std::make_shared<WorkerCompletion>();
  WorkerThreads().start([&work, completion] {
    work();
    const std::lock_guard lock(completion->mutex);
    completion->finished = true;
    if (!completion->parked) {
      completion->finishedInTime.notify_one();
      return;
    }
    // Hands the wake-up back to the user-interface thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [completion] { completion->rendezvous.Notify(); }, Qt::QueuedConnection);
  });
  {
    std::unique_lock lock(completion->mutex);
    if (completion->finishedInTime.wait_for(lock, kOffThreadBlockedWait,
                                            [&completion] { return completion->finished; })) {
      return;
    }
    completion->parked = true;
  }
  QTimer waitingCalls;
  if (whileWaiting) {
    QObject::connect(&waitingCalls, &QTimer::timeout, whileWaiting);
    waitingCalls.start(kWaitingCallInterval);
  }
  completion->rendezvous.Wait(Rendezvous::Interruption::Deferred);
}

namespace OffThreadDetail {

std::function<void()> StopWhen(const std::function<bool()>& stopWanted, std::stop_source& stop) {
  const Fiber* caller = Scheduler::Instance().Current();
  return [&stopWanted, &stop, caller] {
    if ((caller != nullptr && caller->killRequested) || (stopWanted && stopWanted())) stop.request_stop();
  };
}

}  // namespace OffThreadDetail

}  // namespace Platform
