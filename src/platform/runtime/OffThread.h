// Long, CPU-heavy calls that cannot yield (a large compression, a large
// image decode) run on a worker OS thread while the calling thread waits
// parked, so the windows and the other threads go on meanwhile. Such work
// must touch no window or control: only the data it is given.
#pragma once

#include <functional>
#include <future>
#include <type_traits>
#include <utility>

namespace Platform {

// Runs `work`, which must not throw, on a worker OS thread and returns
// once it has returned. A
// thread killed meanwhile unwinds only after the work is done, since the
// work may use data on the thread's stack.
void RunOnWorkerThread(const std::function<void()>& work);

// Returns what `work` returns, or throws what it throws.
template <typename Work>
auto RunOffThread(Work&& work) -> std::invoke_result_t<Work&> {
  std::packaged_task<std::invoke_result_t<Work&>()> task(std::forward<Work>(work));
  auto result = task.get_future();
  RunOnWorkerThread([&task] { task(); });
  return result.get();
}

}  // namespace Platform
