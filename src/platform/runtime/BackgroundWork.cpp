#include "platform/runtime/BackgroundWork.h"

#include "platform/runtime/WorkerThreads.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace Platform {

void RunInBackground(std::function<void()> work, QObject& context, std::function<void()> ended) {
  // The watcher belongs to the context, so nothing reaches a context that
  // is gone; the promise is shared, as the worker may outlive both.
  auto promise = std::make_shared<QPromise<void>>();
  auto* watcher = new QFutureWatcher<void>(&context);
  QObject::connect(watcher, &QFutureWatcher<void>::finished, watcher, [watcher, ended = std::move(ended)] {
    watcher->deleteLater();
    ended();
  });
  promise->start();
  watcher->setFuture(promise->future());
  // The pool is waited for when the application object goes.
  WorkerThreads().start([promise, work = std::move(work)] {
    work();
    promise->finish();
  });
}

}  // namespace Platform
