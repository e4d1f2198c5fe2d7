#include "platform/runtime/WorkerThreads.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <mutex>

namespace Platform {

QThreadPool& WorkerThreads() {
  static std::mutex mutex;
  // A child of the application object, so each application object (a test
  // program may make several, one after the other) has its own.
  static QPointer<QThreadPool> pool;
  static QThreadPool withoutApplication;
  const std::lock_guard lock(mutex);
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return withoutApplication;
  if (pool.isNull()) pool = new QThreadPool(application);
  return *pool;
}

}  // namespace Platform
