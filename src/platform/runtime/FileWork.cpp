#include "platform/runtime/FileWork.h"

#include <atomic>

namespace Platform {
namespace FileWorkDetail {
namespace {

using Clock = std::chrono::steady_clock;

// Work on this much data takes milliseconds even on a quiet disk.
constexpr std::int64_t kLargeWork = 1024 * 1024;
// Longer than a quiet disk ever takes for a small file's write and rename.
constexpr Clock::duration kSlowWork = std::chrono::milliseconds(5);
// How long file work stays off the thread after slow work.
constexpr Clock::duration kSlowSpell = std::chrono::seconds(5);
// How many pieces of work in a row that each ended within the caller's
// blocked wait end that spell early: one slow piece among hundreds of
// quick ones tells of no busy disk, and a spell costs each piece a
// hand-off that gains it nothing.
constexpr std::int64_t kQuietRow = 200;
// Work held this long tells of a disk that is busy indeed: its spell runs
// its full length, however quick the work after it.
constexpr Clock::duration kStall = std::chrono::milliseconds(50);

// Until when file work goes off the thread, as a count of the clock; set
// by work that ends on a worker thread too.
std::atomic<Clock::rep> offThreadUntil{0};
// Until when no row of quick work ends the spell: the end of a stall's.
std::atomic<Clock::rep> stalledUntil{0};
// Pieces of work in a row that ended within the blocked wait.
std::atomic<std::int64_t> quickInRow{0};

}  // namespace

bool GoesOffThread(std::int64_t bytes) {
  return bytes >= kLargeWork || Clock::now().time_since_epoch().count() < offThreadUntil.load();
}

Timing::~Timing() {
  const Clock::time_point end = Clock::now();
  const Clock::duration took = end - start_;
  const Clock::rep endOfSpell = (end + kSlowSpell).time_since_epoch().count();
  if (took > kOffThreadBlockedWait) {
    quickInRow.store(0);
    if (took > kSlowWork) offThreadUntil.store(endOfSpell);
    if (took > kStall) stalledUntil.store(endOfSpell);
  } else if (quickInRow.fetch_add(1) + 1 >= kQuietRow && end.time_since_epoch().count() >= stalledUntil.load()) {
    offThreadUntil.store(0);
  }
}

}  // namespace FileWorkDetail
}  // namespace Platform
