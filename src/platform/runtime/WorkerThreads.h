// The program's own pool of worker OS threads, kept apart from Qt's global
// pool. Qt's raster painting splits a fill of many rows over the global
// pool and waits for its parts: work of the program's that held every
// thread there (a long image compression, on a machine with one processor)
// would hold the windows' painting, and with it the event loop and the Stop
// button, until that work ended.
#pragma once

class QThreadPool;

namespace Platform {

// As many threads as Qt's global pool has; waited for when the application
// object goes, as that pool is.
QThreadPool& WorkerThreads();

}  // namespace Platform
