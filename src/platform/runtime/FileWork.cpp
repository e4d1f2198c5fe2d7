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

// Until when file work goes off the thread, as a count of the clock; set
// by work that ends on a worker thread too.
std::atomic<Clock::rep> offThreadUntil{0};

}  // namespace

bool GoesOffThread(std::int64_t bytes) {
  return bytes >= kLargeWork || Clock::now().time_since_epoch().count() < offThreadUntil.load();
}

Timing::~Timing() {
  const Clock::time_point end = Clock::now();
  if (end - start_ > kSlowWork) offThreadUntil.store((end + kSlowSpell).time_since_epoch().count());
}

}  // namespace FileWorkDetail
}  // namespace Platform
