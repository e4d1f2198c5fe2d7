// Long, CPU-heavy calls that cannot yield (a large compression, a large
// image decode) and file work that may wait for a busy disk (a write and
// rename into place) run on a worker OS thread while the calling thread
// waits, so the windows and the other threads go on meanwhile. Such work
// must touch no window or control: only the data it is given.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <stop_token>
#include <type_traits>
#include <utility>

namespace Platform {

// How long the caller waits blocked before it parks. Most work handed off
// (a file's write and rename) ends within it, and a wake-up handed back
// through the event loop costs ten times the hand-off itself; work that
// takes longer holds the window no longer than this.
inline constexpr std::chrono::milliseconds kOffThreadBlockedWait{2};

// Runs `work`, which must not throw, on a worker OS thread and returns
// once it has returned. The caller's OS thread waits blocked for the first
// two milliseconds, within which most short work ends, and parked after
// that, so the event loop never waits longer for the work. A
// thread killed meanwhile unwinds only after the work is done, since the
// work may use data on the thread's stack. While the work runs,
// `whileWaiting` (when given) is called on the caller's OS thread every
// few tens of milliseconds.
void RunOnWorkerThread(const std::function<void()>& work, const std::function<void()>& whileWaiting = {});

// Returns what `work` returns, or throws what it throws.
template <typename Work>
auto RunOffThread(Work&& work) -> std::invoke_result_t<Work&> {
  std::packaged_task<std::invoke_result_t<Work&>()> task(std::forward<Work>(work));
  auto result = task.get_future();
  RunOnWorkerThread([&task] { task(); });
  return result.get();
}

namespace OffThreadDetail {

// What RunOnWorkerThread calls while it waits for stoppable work: sets
// `stop` once `stopWanted` answers true or the calling thread is being
// killed.
std::function<void()> StopWhen(const std::function<bool()>& stopWanted, std::stop_source& stop);

}  // namespace OffThreadDetail

// As RunOffThread, for work that can be cut short: it is handed a stop
// token, which is set once `stopWanted`, asked on the caller's OS thread
// while the work runs, answers true, or once the calling thread is being
// killed. The work decides what a stop means (end early, answer nothing);
// the caller still waits for it to return, so it returns as soon as the
// work heeds the token.
template <typename Work>
auto RunStoppableOffThread(Work&& work, const std::function<bool()>& stopWanted)
    -> std::invoke_result_t<Work&, std::stop_token> {
  std::stop_source stop;
  std::packaged_task<std::invoke_result_t<Work&, std::stop_token>()> task(
      [&work, token = stop.get_token()] { return work(token); });
  auto result = task.get_future();
  RunOnWorkerThread([&task] { task(); }, OffThreadDetail::StopWhen(stopWanted, stop));
  return result.get();
}

}  // namespace Platform
