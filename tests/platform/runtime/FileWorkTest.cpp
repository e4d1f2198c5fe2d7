// File work: where it runs, and what comes back from it.
#include "WaitUntil.h"
#include "platform/runtime/FileWork.h"
#include "platform/runtime/Thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using Platform::RunFileWork;
using Platform::Thread;

constexpr std::int64_t kMegabyte = 1024 * 1024;

// Runs file work on `bytes` on a cooperative thread and answers whether it
// ran on another OS thread.
bool RanOffThread(std::int64_t bytes) {
  const std::thread::id caller = std::this_thread::get_id();
  bool offThread = false;
  Thread thread([&] { offThread = RunFileWork(bytes, [&] { return std::this_thread::get_id() != caller; }); });
  thread.Run();
  EXPECT_TRUE(WaitUntil([&] { return thread.State() == Platform::ThreadState::NotRunning; }));
  return offThread;
}

}  // namespace

TEST(FileWork, LargeWorkAndAllWorkAfterSlowWorkRunOffTheThread) {
  EXPECT_TRUE(RanOffThread(2 * kMegabyte));
  RunFileWork(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
  EXPECT_TRUE(RanOffThread(0));
}

TEST(FileWork, ResultsAndExceptionsComeBackFromEitherThread) {
  for (const std::int64_t bytes : {std::int64_t{0}, 2 * kMegabyte}) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(RunFileWork(bytes, [] { return 42; }), 42);
    EXPECT_THROW(RunFileWork(bytes, []() -> int { throw std::runtime_error("disk gone"); }), std::runtime_error);
  }
}
