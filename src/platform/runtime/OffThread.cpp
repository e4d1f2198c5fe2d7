#include "platform/runtime/OffThread.h"

#include "platform/runtime/Rendezvous.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace Platform {

void RunOnWorkerThread(const std::function<void()>& work) {
  Rendezvous rendezvous;
  QThreadPool::globalInstance()->start([&work, &rendezvous] {
    work();
    // Hands the wake-up back to the user-interface thread; the rendezvous
    // stays alive until it has arrived.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&rendezvous] { rendezvous.Notify(); }, Qt::QueuedConnection);
  });
  rendezvous.Wait(Rendezvous::Interruption::Deferred);
}

}  // namespace Platform
