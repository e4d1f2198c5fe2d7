// Timers: modes, the single shot's Mode while its Action runs, re-arming.
#include "WaitUntil.h"
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Platform::Timer;
using Platform::TimerMode;

// With period 0 the Action runs at the first chance; Mode() recorded inside it must still read
// Single, and Off may be seen only after the Action has returned.
TEST(Timer, SingleShotReadsSingleUntilItsActionHasReturned) {
  Timer timer;
  std::vector<TimerMode> modesDuringAction;
  timer.SetAction([&] { modesDuringAction.push_back(timer.Mode()); });
  timer.SetPeriod(0);
  timer.SetMode(TimerMode::Single);
  EXPECT_EQ(timer.Mode(), TimerMode::Single);
  ASSERT_TRUE(WaitUntil([&] { return timer.Mode() == TimerMode::Off; }));
  EXPECT_EQ(modesDuringAction, std::vector<TimerMode>{TimerMode::Single});
}

// The Action re-arms on its first two firings, so three firings are expected before the timer
// settles at Off, with a period of 1 between them.
TEST(Timer, SingleShotArmedAgainByItsActionStaysArmed) {
  Timer timer;
  int fired = 0;
  timer.SetAction([&] {
    if (++fired < 3) timer.SetMode(TimerMode::Single);
  });
  timer.SetPeriod(1);
  timer.SetMode(TimerMode::Single);
  ASSERT_TRUE(WaitUntil([&] { return timer.Mode() == TimerMode::Off; }));
  EXPECT_EQ(fired, 3);
}

TEST(Timer, MultipleFiresUntilSwitchedOff) {
  Timer timer;
  int fired = 0;
  timer.SetAction([&] {
    // Switching off from inside the fourth firing must stop the multiple timer; the EXPECT_LE
    // catches any fifth firing that slips through.
    if (++fired == 4) timer.SetMode(TimerMode::Off);
    EXPECT_LE(fired, 4);
  });
  timer.SetPeriod(0);
  timer.SetMode(TimerMode::Multiple);
  ASSERT_TRUE(WaitUntil([&] { return timer.Mode() == TimerMode::Off; }));
  EXPECT_EQ(fired, 4);
}

TEST(Timer, ActionMayDestroyItsOwnTimer) {
  auto timer = std::make_unique<Timer>();
  // Resetting the unique_ptr destroys the Timer from within its own Action; the wait only needs
  // the pointer to become null without a crash.
  timer->SetAction([&] { timer.reset(); });
  timer->SetPeriod(0);
  timer->SetMode(TimerMode::Single);
  EXPECT_TRUE(WaitUntil([&] { return timer == nullptr; }));
}
