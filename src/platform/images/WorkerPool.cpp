/*
 * Spreads independent tasks over a few threads that claim task indices from a shared atomic
 * counter until none remain, with the caller working too.
 */
#include "platform/images/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Platform {

// hardware_concurrency may answer 0; the clamp turns that into 1 and caps the count at 4.
int TrialThreads() {
  constexpr unsigned kMostThreads = 4;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
}

void RunInParallel(const std::vector<std::function<void()>>& tasks) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t task = next++; task < tasks.size(); task = next++) tasks[task]();
  };
  const std::size_t threadCount = std::min<std::size_t>(tasks.size(), static_cast<std::size_t>(TrialThreads()));
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < threadCount; ++i) threads.emplace_back(work);
  // The calling thread is one of the workers, so with no tasks no thread starts.
  work();
  for (auto& thread : threads) thread.join();
}

}  // namespace Platform
