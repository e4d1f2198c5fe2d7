// Background work: it runs on another OS thread, its end comes back to the
// window's thread, and a context that is gone first hears nothing.
#include "QtPainting.h"
#include "WaitUntil.h"
#include "platform/runtime/BackgroundWork.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Waits, without the event loop, until another thread sets `flag`; false
// when 20 s pass first.
bool WaitForFlag(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!flag && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return flag;
}

}  // namespace

TEST(BackgroundWork, RunsOffTheThreadAndReportsItsEndOnTheCallersThread) {
  const std::thread::id caller = std::this_thread::get_id();
  QObject context;
  std::atomic<bool> workedOffThread = false;
  std::atomic<bool> workDone = false;
  bool endedAfterWork = false;
  bool endedOnCaller = false;
  bool ended = false;
  Platform::RunInBackground(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        workedOffThread = std::this_thread::get_id() != caller;
        workDone = true;
      },
      context,
      [&] {
        endedAfterWork = workDone;
        endedOnCaller = std::this_thread::get_id() == caller;
        ended = true;
      });
  // Returns at once, long before the work ends.
  EXPECT_FALSE(workDone);
  ASSERT_TRUE(WaitUntil([&] { return ended; }));
  EXPECT_TRUE(workedOffThread);
  EXPECT_TRUE(endedAfterWork);
  EXPECT_TRUE(endedOnCaller);
}

TEST(BackgroundWork, LeavesQtsOwnThreadsToTheWindowsPainting) {
  const QtPoolOfOneThread qtPool;
  QObject context;
  std::atomic<bool> working = false;
  std::atomic<bool> painted = false;
  bool sawPainting = false;
  bool ended = false;
  Platform::RunInBackground(
      [&] {
        working = true;
        sawPainting = WaitForFlag(painted);
      },
      context, [&] { ended = true; });
  // The work's start posts no event: it is watched from here.
  ASSERT_TRUE(WaitForFlag(working));
  PaintTallScrollBar();
  painted = true;
  ASSERT_TRUE(WaitUntil([&] { return ended; }));
  EXPECT_TRUE(sawPainting);
}

TEST(BackgroundWork, AContextGoneBeforeTheEndHearsNothingAndTheWorkStillEnds) {
  std::atomic<bool> workDone = false;
  bool ended = false;
  {
    QObject context;
    Platform::RunInBackground(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          workDone = true;
        },
        context, [&] { ended = true; });
  }
  // No event marks the work's end any more: it is watched from here.
  ASSERT_TRUE(WaitForFlag(workDone));
  // The end's notice, had it been sent, would arrive within this.
  const auto noticeDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
  while (!ended && std::chrono::steady_clock::now() < noticeDeadline) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(ended);
}
