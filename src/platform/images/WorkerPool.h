// Runs independent pieces of work on worker OS threads. The work touches
// no window and no fiber, so it may run beside the event loop.
#pragma once

#include <functional>
#include <vector>

namespace Platform {

// At most this many threads work at once: the machine stays usable while
// a large image is optimized.
int TrialThreads();

// Runs every task, on up to TrialThreads() threads, and returns when all
// have finished. A task must not throw.
void RunInParallel(const std::vector<std::function<void()>>& tasks);

}  // namespace Platform
