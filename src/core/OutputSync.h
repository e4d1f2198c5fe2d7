// What a run or an operation on the duplicate web folder writes into the
// Optimizer Output folder can all be made again from the web folder, so it
// is not synced file by file (see platform/files/AtomicFile.h). The work
// syncs the folder's file system once, as it ends.
#pragma once

namespace GlobalThings {

// Starts a sync of the file system of GlobalThings::OptimizerOutputPath on
// a worker OS thread and returns at once: neither the windows nor the
// work that ends wait for the disk. A failure changes nothing: every file
// was already written whole.
void SyncOptimizerOutput();

}  // namespace GlobalThings
