// A runaway recursion in a thread becomes a StackOverflowException the
// thread can catch, not a crash.
#include "WaitUntil.h"
#include "platform/runtime/StackCheck.h"
#include "platform/runtime/Thread.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using Platform::StackOverflowException;
using Platform::Thread;
using Platform::ThreadState;

namespace {

// Deeper than any stack here, but not provably endless to the compiler.
volatile int depthLimit = 1 << 30;

// About a kilobyte of stack per level, like a parser's frame. Not a tail
// call, so the compiler cannot turn it into a loop.
int recurse(int depth, const std::function<void()>& atEntry) {
  if (depth > depthLimit) return 0;
  atEntry();
  volatile char frame[1024];
  std::memset(const_cast<char*>(frame), depth & 0xff, sizeof frame);
  return recurse(depth + 1, atEntry) + frame[depth % sizeof frame];
}

struct Case {
  const char* name;
  std::function<void()> atEntry;
};

class StackOverflowInThread : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(StackOverflowInThread, EndsInACaughtExceptionAndTheThreadGoesOn) {
  int depth = 0;
  bool caught = false, wentOn = false;
  Thread thread([&] {
    try {
      recurse(0, [&] {
        ++depth;
        GetParam().atEntry();
      });
    } catch (const StackOverflowException&) {
      caught = true;
    }
    Thread::Yield();
    wentOn = true;
  });
  thread.SetStackSize(524288);
  ASSERT_TRUE(thread.Run());
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::NotRunning; }));
  EXPECT_TRUE(caught);
  EXPECT_TRUE(wentOn);
  EXPECT_GT(depth, 100);  // it did use most of its stack first
}

INSTANTIATE_TEST_SUITE_P(Checks, StackOverflowInThread,
                         ::testing::Values(Case{"CheckStackAtEntry", [] { Platform::CheckStack(); }},
                                           Case{"YieldAtEntry", [] { Thread::Yield(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StackOverflow, UncaughtEndsOnlyTheThread) {
  Thread thread([] { recurse(0, [] { Platform::CheckStack(); }); });
  thread.Run();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::NotRunning; }));
  ASSERT_NE(thread.UncaughtException(), nullptr);
  EXPECT_THROW(std::rethrow_exception(thread.UncaughtException()), StackOverflowException);
}

TEST(StackOverflow, CheckOutsideThreadsDoesNothing) { EXPECT_NO_THROW(Platform::CheckStack()); }

#if !QUILLMERE_SANITIZE  // AddressSanitizer reports stack overflows in its own words
TEST(StackOverflowDeathTest, UncheckedRecursionIsReportedAsAGuardPageHit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Thread thread([] { recurse(0, [] {}); });
        thread.Run();
        WaitUntil([&] { return thread.State() == ThreadState::NotRunning; });
      },
      "stack overflow in a cooperative thread");
}
#endif
