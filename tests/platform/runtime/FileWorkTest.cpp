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

void WorkFor(std::chrono::milliseconds duration) {
  RunFileWork(0, [duration] { std::this_thread::sleep_for(duration); });
}

void SlowWork() { WorkFor(std::chrono::milliseconds(10)); }

// Quick pieces of work run one after another until one runs on the
// calling thread again; answers how many went off it first.
int QuickPiecesOffThread(int atMost) {
  int pieces = 0;
  while (pieces < atMost && RanOffThread(0)) ++pieces;
  return pieces;
}

}  // namespace

TEST(FileWork, LargeWorkAndAllWorkAfterSlowWorkRunOffTheThread) {
  EXPECT_TRUE(RanOffThread(2 * kMegabyte));
  SlowWork();
  EXPECT_TRUE(RanOffThread(0));
}

TEST(FileWork, ASlowPieceAmongQuickOnesEndsItsSpellWellBeforeItsSeconds) {
  SlowWork();
  const int offThread = QuickPiecesOffThread(5000);
  EXPECT_GT(offThread, 10) << "one quick piece does not yet tell of a quiet disk";
  EXPECT_LT(offThread, 5000);
}

TEST(FileWork, WorkThatOutlastsTheBlockedWaitKeepsTheSpell) {
  SlowWork();
  for (int piece = 0; piece < 150; ++piece) RanOffThread(0);
  WorkFor(std::chrono::milliseconds(3));
  for (int piece = 0; piece < 150; ++piece) RanOffThread(0);
  EXPECT_TRUE(RanOffThread(0));
}

TEST(FileWork, AStallKeepsItsWholeSpellHoweverQuickTheWorkAfterIt) {
  WorkFor(std::chrono::milliseconds(60));
  for (int piece = 0; piece < 300; ++piece) RanOffThread(0);
  EXPECT_TRUE(RanOffThread(0));
}

TEST(FileWork, ResultsAndExceptionsComeBackFromEitherThread) {
  for (const std::int64_t bytes : {std::int64_t{0}, 2 * kMegabyte}) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(RunFileWork(bytes, [] { return 42; }), 42);
    EXPECT_THROW(RunFileWork(bytes, []() -> int { throw std::runtime_error("disk gone"); }), std::runtime_error);
  }
}
