// File work that takes microseconds on a quiet disk and may wait tenths of
// a second on a busy one: a rename over a file makes the file system write
// the new one out first, and a change to a folder may wait for the
// journal. Handing work to a worker OS thread costs a tenth of a
// millisecond, more than such work itself on a quiet disk, so it runs on
// the calling thread unless it is large or file work was slow lately:
// after any that took longer than a few milliseconds, all of it goes off
// the thread for the next few seconds, as a disk that is busy stays so.
// A spell that a piece held for a few tens of milliseconds at most began
// (a write-out the file system started on its own) ends early: once a long
// row of work has each ended within the caller's blocked wait, where going
// off the thread gains nothing, the disk counts as quiet again.
#pragma once

#include <chrono>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/runtime/OffThread.h"

namespace Platform {
namespace FileWorkDetail {

// Whether work on `bytes` goes off the thread now.
bool GoesOffThread(std::int64_t bytes);

// Notes how long a piece of file work took, from its creation to its end.
class Timing {
 public:
  Timing() = default;
  ~Timing();
  Timing(const Timing&) = delete;
  Timing& operator=(const Timing&) = delete;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace FileWorkDetail

// Runs `work`, which handles about `bytes` of file data, and returns what
// it returns (or throws what it throws); see above for where it runs.
template <typename Work>
auto RunFileWork(std::int64_t bytes, Work&& work) -> std::invoke_result_t<Work&> {
  // Only the work is timed, never the hand-off: a hand-off slowed by a
  // busy processor says nothing of the disk.
  auto timed = [&work] {
    const FileWorkDetail::Timing timing;
    return work();
  };
  if (FileWorkDetail::GoesOffThread(bytes)) return RunOffThread(timed);
  return timed();
}

}  // namespace Platform
