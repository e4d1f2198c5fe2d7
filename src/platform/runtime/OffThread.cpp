#include "platform/runtime/OffThread.h"

#include "platform/runtime/Rendezvous.h"
#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <QTimer>

#include <chrono>

namespace Platform {
namespace {

// How often a waiting caller is asked whether the work should stop: well
// inside the half second within which a stop should take effect.
constexpr std::chrono::milliseconds kWaitingCallInterval{50};

}  // namespace

void RunOnWorkerThread(const std::function<void()>& work, const std::function<void()>& whileWaiting) {
  Rendezvous rendezvous;
  QTimer waitingCalls;
  if (whileWaiting) {
    QObject::connect(&waitingCalls, &QTimer::timeout, whileWaiting);
    waitingCalls.start(kWaitingCallInterval);
  }
  QThreadPool::globalInstance()->start([&work, &rendezvous] {
    work();
    // Hands the wake-up back to the user-interface thread; the rendezvous
    // stays alive until it has arrived.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&rendezvous] { rendezvous.Notify(); }, Qt::QueuedConnection);
  });
  rendezvous.Wait(Rendezvous::Interruption::Deferred);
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
