/*
 * Runs OptimizePng on a std::jthread while the calling thread waits on a Mailbox. The caller runs
 * the progress and log events the worker posts, and calls YieldHook each time a wait slice passes
 * without the work finishing. The worker closes the mailbox only after storing its result, so the
 * loop ends once that result is set. The output is then written atomically on the caller's thread.
 */
#include "platform/images/PNGOptimizerMBS.h"

#include "platform/files/AtomicFile.h"

#include "platform/images/DecodeLimits.h"
#include "platform/images/FileBytes.h"
#include "platform/images/PngOptimization.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

// What the workers tell the waiting caller, to be delivered on its thread.
class Mailbox {
 public:
  void Post(std::function<void()> event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    changed_.notify_one();
  }

  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_one();
  }

  // Waits until something arrives or `until` passes; answers the events
  // and whether the work has finished.
  bool Wait(Clock::time_point until, std::deque<std::function<void()>>& events) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, until, [this] { return closed_ || !events_.empty(); });
    // Takes every pending event, including those posted just before Close, so none is lost on the
    // last round.
    events.swap(events_);
    return closed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> events_;
  bool closed_ = false;
};

}  // namespace

bool PNGOptimizerMBS::Optimize() {
  ProgressBegin();
  const auto input = ReadBoundedFile(InputFile, DecodeLimits::kMaxFileBytes);
  if (!input) {
    Log("cannot read " + InputFile);
    ProgressEnd();
    return false;
  }

  PngOptimizationSettings settings;
  settings.level = OptimizationLevel;
  settings.noColorTypeReduction = NoColorTypeReduction;
  settings.noBitDepthReduction = NoBitDepthReduction;
  settings.noPaletteReduction = NoPaletteReduction;

  Mailbox mailbox;
  PngOptimizationReport report;
  // Progress and log calls from the worker are wrapped and posted, so the virtual hooks run on the
  // thread that called Optimize.
  report.progress = [this, &mailbox](int done, int total) {
    mailbox.Post([this, done, total] { Progress(done, total); });
  };
  report.log = [this, &mailbox](const std::string& text) { mailbox.Post([this, text] { Log(text); }); };
  std::optional<Bytes> result;
  {
    // Joins on leaving the block, also when a yield unwinds the caller.
    std::jthread worker([&] {
      result = OptimizePng(*input, settings, report, StopToken);
      mailbox.Close();
    });
    // Ticks are sixtieths of a second, so 6 ticks give 100 ms. Without ticks the loop still wakes
    // every 250 ms but never calls the hook.
    const auto yieldEvery = std::chrono::milliseconds(YieldTicks > 0 ? YieldTicks * 1000 / 60 : 250);
    auto nextYield = Clock::now() + yieldEvery;
    for (bool finished = false; !finished;) {
      std::deque<std::function<void()>> events;
      finished = mailbox.Wait(nextYield, events);
      for (auto& event : events) event();
      // When an event woke the wait early, the deadline stays the same, so events do not postpone
      // the yield.
      if (finished || Clock::now() < nextYield) continue;
      if (YieldTicks > 0 && YieldHook) YieldHook();
      nextYield = Clock::now() + yieldEvery;
    }
  }

  // The output is made again from InputFile, which stays.
  const bool written =
      result &&
      WriteFileAtomically(OutputFile, std::string_view(reinterpret_cast<const char*>(result->data()), result->size()),
                          AtomicFile::Durability::MadeAgainFromItsSource) == 0;
  if (result && !written) Log("cannot write " + OutputFile);
  ProgressEnd();
  return written;
}

}  // namespace Platform
