#include "core/OutputSync.h"

#include "core/GlobalThings.h"
#include "platform/files/AtomicFile.h"

#include <QThreadPool>

namespace GlobalThings {

void SyncOptimizerOutput() {
  const std::string output = OptimizerOutputPath;
  if (output.empty()) return;
  // One sync at a time, on a thread of their own: a sync on a busy disk
  // takes seconds, and holds no thread that other work waits for. The
  // program's end waits for the last one.
  static QThreadPool syncs;
  syncs.setMaxThreadCount(1);
  syncs.start([output] { Platform::SyncFileSystemOf(output); });
}

}  // namespace GlobalThings
