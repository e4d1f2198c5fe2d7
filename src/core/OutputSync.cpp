#include "core/OutputSync.h"

#include "core/GlobalThings.h"
#include "platform/files/AtomicFile.h"
#include "platform/runtime/OffThread.h"

namespace GlobalThings {

void SyncOptimizerOutput() {
  const std::string output = OptimizerOutputPath;
  if (output.empty()) return;
  Platform::RunOffThread([&output] { return Platform::SyncFileSystemOf(output); });
}

}  // namespace GlobalThings
