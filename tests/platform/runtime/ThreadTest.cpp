// Cooperative threads: when they run, how they park and wake, how they end.
#include "QtPainting.h"
#include "WaitUntil.h"
#include "platform/runtime/AwaitSignal.h"
#include "platform/runtime/OffThread.h"
#include "platform/runtime/Thread.h"

#include <gtest/gtest.h>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

using Platform::Thread;
using Platform::ThreadState;

namespace {

bool hasEnded(const Thread& thread) { return thread.State() == ThreadState::NotRunning; }

// Sets a flag when the stack it lives on is unwound.
struct UnwindWitness {
  // Points to a flag outside the thread's stack, so the result can still be read after that stack
  // is gone.
  bool* unwound;
  ~UnwindWitness() { *unwound = true; }
};

}  // namespace

TEST(Thread, StartedThreadRunsOnlyAfterItsStarterYields) {
  std::vector<std::string> order;
  Thread second([&] { order.push_back("second"); });
  Thread first([&] {
    order.push_back("first starts second");
    // Run from inside a thread only queues the second thread. It first runs at the starter's next
    // Yield, after which the starter resumes.
    second.Run();
    order.push_back("first goes on");
    Thread::Yield();
    order.push_back("first after yield");
  });
  // Run returns false only when the thread cannot be started, as in the test with the huge stack.
  ASSERT_TRUE(first.Run());
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(first) && hasEnded(second); }));
  EXPECT_EQ(order, (std::vector<std::string>{"first starts second", "first goes on", "second", "first after yield"}));
}

// Each Yield hands control to the next ready thread in the order they were started, giving a0 b0
// a1 b1 a2 b2.
TEST(Thread, ReadyThreadsTakeTurnsAtEveryYield) {
  std::vector<std::string> order;
  auto worker = [&](const std::string& name) {
    return [&order, name] {
      for (int step = 0; step < 3; ++step) {
        order.push_back(name + std::to_string(step));
        Thread::Yield();
      }
    };
  };
  Thread a(worker("a")), b(worker("b"));
  a.Run();
  b.Run();
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(a) && hasEnded(b); }));
  EXPECT_EQ(order, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a2", "b2"}));
}

TEST(Thread, SleepingAndSuspendedThreadsWaitUntilResumed) {
  std::vector<std::string> order;
  Thread thread([&] {
    // The sleep is long enough that it cannot end on its own during the test. Resume ends both
    // this sleep and the later suspension.
    Thread::Current()->Sleep(600000);
    order.push_back("woke");
    Thread::Current()->Suspend();
    order.push_back("resumed");
  });
  thread.Run();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Sleeping; }));
  thread.Resume();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Suspended; }));
  EXPECT_EQ(order, std::vector<std::string>{"woke"});
  thread.Resume();
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(thread); }));
  EXPECT_EQ(order, (std::vector<std::string>{"woke", "resumed"}));
}

TEST(Thread, ShortSleepEndsByItself) {
  bool woke = false;
  Thread thread([&] {
    // A short sleep wakes without any Resume.
    Thread::Current()->Sleep(1);
    woke = true;
  });
  thread.Run();
  EXPECT_TRUE(WaitUntil([&] { return woke; }));
}

TEST(Thread, ThreadSuspendedFromOutsideWaitsForItsTurnUntilResumed) {
  int steps = 0;
  Thread thread([&] {
    for (; steps < 3; ++steps) Thread::Yield();
  });
  thread.Run();
  // The thread is suspended before it has taken a single step.
  thread.Suspend();
  EXPECT_EQ(thread.State(), ThreadState::Suspended);
  Thread::Yield();  // a pass of the ready threads from outside: this one is not among them
  EXPECT_EQ(steps, 0);
  thread.Resume();
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(thread); }));
  EXPECT_EQ(steps, 3);
}

TEST(Thread, KillUnwindsAParkedThreadThroughCatchAllHandlers) {
  bool unwound = false, continued = false, swallowed = true;
  Thread thread([&] {
    UnwindWitness witness{&unwound};
    try {
      Thread::Current()->Suspend();
    } catch (...) {
      Platform::RethrowIfUnwinding();
    }
    swallowed = false;
    continued = true;
  });
  thread.Run();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Suspended; }));
  // Kill unwinds the parked stack synchronously. The catch-all sees the unwinding, but
  // RethrowIfUnwinding sends it on, so the code after the try never runs. The unwinding is not
  // recorded as the thread's uncaught exception.
  thread.Kill();
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(continued);
  EXPECT_TRUE(swallowed);
  EXPECT_EQ(thread.State(), ThreadState::NotRunning);
  EXPECT_EQ(thread.UncaughtException(), nullptr);
}

TEST(Thread, DestroyingAParkedThreadUnwindsIt) {
  bool unwound = false;
  {
    Thread thread([&] {
      UnwindWitness witness{&unwound};
      // The thread is still parked when the scope ends, so its destructor must unwind it, just as
      // Kill does.
      Thread::Current()->Suspend();
    });
    thread.Run();
    ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Suspended; }));
  }
  EXPECT_TRUE(unwound);
}

TEST(Thread, ExceptionEndsOnlyItsOwnThread) {
  int otherSteps = 0;
  Thread failing([] {
    Thread::Yield();
    throw std::runtime_error("broken");
  });
  Thread other([&] {
    for (; otherSteps < 5; ++otherSteps) Thread::Yield();
  });
  failing.Run();
  other.Run();
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(failing) && hasEnded(other); }));
  // The other thread takes all five steps, though the failing thread threw after its first yield.
  // The failure is stored, not propagated.
  EXPECT_EQ(otherSteps, 5);
  ASSERT_NE(failing.UncaughtException(), nullptr);
  EXPECT_THROW(std::rethrow_exception(failing.UncaughtException()), std::runtime_error);
}

// Four ways to end are covered: returning, throwing, a kill before the body ran, and a kill while
// parked. Each must call the handler exactly once, with the state already NotRunning.
TEST(Thread, EndHandlerRunsOnceHoweverTheBodyEnds) {
  struct Case {
    const char* name;
    std::function<void()> body;
    bool killBeforeItBegins, killWhileParked;
  };
  const Case cases[] = {
      {"returned", [] { Thread::Yield(); }, false, false},
      {"threw", [] { throw std::runtime_error("broken"); }, false, false},
      {"killed before it began", [] {}, true, false},
      {"killed while parked", [] { Thread::Current()->Suspend(); }, false, true},
  };
  for (const Case& c : cases) {
    int ends = 0;
    bool runningAtEnd = true;
    Thread thread(c.body);
    thread.SetEndHandler([&] {
      ++ends;
      runningAtEnd = thread.State() != ThreadState::NotRunning;
    });
    ASSERT_TRUE(thread.Run()) << c.name;
    // Run has only queued the thread, so this kill comes before its body begins.
    if (c.killBeforeItBegins) thread.Kill();
    if (c.killWhileParked) {
      ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Suspended; })) << c.name;
      thread.Kill();
    }
    ASSERT_TRUE(WaitUntil([&] { return ends > 0; })) << c.name;
    EXPECT_EQ(ends, 1) << c.name;
    EXPECT_FALSE(runningAtEnd) << c.name;
  }
}

TEST(Thread, RunsAgainAfterItEnded) {
  int runs = 0;
  Thread thread([&] { ++runs; });
  for (int round = 0; round < 2; ++round) {
    // An ended thread can be run again, and each run calls the body once more.
    ASSERT_TRUE(thread.Run());
    ASSERT_TRUE(WaitUntil([&] { return hasEnded(thread); }));
  }
  EXPECT_EQ(runs, 2);
}

TEST(Thread, StartingTwiceIsRefusedAndAStackThatCannotBeMadeIsReported) {
  Thread running([] { Thread::Yield(); });
  running.Run();
  // Run on a live thread throws instead of starting a second run.
  EXPECT_THROW(running.Run(), std::logic_error);

  Thread huge([] {});
  // A stack of 2^62 bytes cannot be made, so Run reports false and the thread never leaves
  // NotRunning.
  huge.SetStackSize(std::size_t{1} << 62);
  EXPECT_FALSE(huge.Run());
  EXPECT_EQ(huge.State(), ThreadState::NotRunning);
  // Waits for the first thread to finish so the test ends with it done, not parked.
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(running); }));
}

TEST(AwaitSignal, ParksTheThreadUntilTheSignalComes) {
  QObject source;
  bool emitted = false;
  Thread thread([&] { emitted = Platform::AwaitSignal(&source, &QObject::objectNameChanged); });
  thread.Run();
  // A thread awaiting a signal is in the Waiting state, and an outside pass of the ready threads
  // does not run it.
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Waiting; }));
  Thread::Yield();
  EXPECT_EQ(thread.State(), ThreadState::Waiting);
  source.setObjectName("now");
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(thread); }));
  EXPECT_TRUE(emitted);
}

TEST(AwaitSignal, EndsWhenTheSenderIsDestroyed) {
  auto* source = new QObject;
  bool emitted = true;
  Thread thread([&] { emitted = Platform::AwaitSignal(source, &QObject::objectNameChanged); });
  thread.Run();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Waiting; }));
  // Destroying the sender ends the wait, and AwaitSignal returns false.
  delete source;
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(thread); }));
  EXPECT_FALSE(emitted);
}

TEST(AwaitSignal, OutsideThreadsRunsTheEventLoopMeanwhile) {
  QObject source;
  QTimer::singleShot(0, &source, [&] { source.setObjectName("now"); });
  // Outside cooperative threads, AwaitSignal runs the event loop until the signal arrives. Here it
  // comes from the zero-delay single shot.
  EXPECT_TRUE(Platform::AwaitSignal(&source, &QObject::objectNameChanged));
}

namespace {

// Lets a worker OS thread wait for the user-interface thread to get on.
class Gate {
 public:
  void Open() {
    // Setting the flag under the lock means a waiter cannot miss it between checking open_ and
    // waiting.
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }
  bool WaitOpen() {
    std::unique_lock lock(mutex_);
    // Returns false if the gate is not opened within 20 s.
    return opened_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

}  // namespace

TEST(RunOffThread, RunsOnAnotherOSThreadWhileTheOtherThreadsGoOn) {
  Gate otherThreadWentOn;
  std::thread::id workedOn;
  int result = 0;
  Thread caller([&] {
    // The work blocks until the other thread has yielded ten times. If RunOffThread held up the
    // cooperative threads, the gate would never open and the result would be -1 after 20 s.
    result = Platform::RunOffThread([&] {
      workedOn = std::this_thread::get_id();
      return otherThreadWentOn.WaitOpen() ? 42 : -1;
    });
  });
  Thread other([&] {
    for (int step = 0; step < 10; ++step) Thread::Yield();
    otherThreadWentOn.Open();
  });
  caller.Run();
  other.Run();
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(caller) && hasEnded(other); }));
  EXPECT_EQ(result, 42);
  EXPECT_NE(workedOn, std::this_thread::get_id());
}

TEST(RunOffThread, LeavesQtsOwnThreadsToTheWindowsPainting) {
  const QtPoolOfOneThread qtPool;
  Gate painted;
  std::atomic<bool> working = false;
  bool sawPainting = false;
  Thread caller([&] {
    // The work holds its OS thread until painting is done. If painting needed that thread from
    // Qt's one-thread pool, the work would wait 20 s, WaitOpen would then return false, and
    // sawPainting would stay false.
    sawPainting = Platform::RunOffThread([&] {
      working = true;
      return painted.WaitOpen();
    });
  });
  caller.Run();
  // The flag is atomic because the work sets it on another OS thread.
  ASSERT_TRUE(WaitUntil([&] { return working.load(); }));
  PaintTallScrollBar();
  painted.Open();
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(caller); }));
  EXPECT_TRUE(sawPainting);
}

TEST(RunOffThread, PassesTheWorksExceptionToTheCaller) {
  // Called outside any cooperative thread, RunOffThread still rethrows the work's exception to its
  // caller.
  EXPECT_THROW(Platform::RunOffThread([]() -> int { throw std::range_error("too big"); }), std::range_error);
}

TEST(RunOffThread, KillWaitsForTheWorkBeforeUnwinding) {
  Gate release;
  std::atomic<bool> workDone = false;
  bool continued = false;
  Thread thread([&] {
    Platform::RunOffThread([&] {
      release.WaitOpen();
      workDone = true;
    });
    continued = true;
  });
  thread.Run();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Waiting; }));
  QTimer::singleShot(0, [&] { release.Open(); });
  // The work is still blocked on the gate when Kill is called. workDone shows that Kill waited for
  // the work. continued shows the body was then unwound, not resumed.
  thread.Kill();
  EXPECT_TRUE(workDone);
  EXPECT_FALSE(continued);
  EXPECT_EQ(thread.State(), ThreadState::NotRunning);
}

namespace {

// Work that goes on until it is told to stop; it gives up after 20 s so
// that a stop that never comes fails the test instead of hanging it.
bool WorkUntilStopped(const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any neverNotified;
  std::unique_lock lock(mutex);
  // The predicate is never true and nothing notifies, so only a stop request or the 20 s limit
  // ends the wait.
  neverNotified.wait_for(lock, stop, std::chrono::seconds(20), [] { return false; });
  return stop.stop_requested();
}

}  // namespace

TEST(RunStoppableOffThread, StopsTheWorkOnceTheCallerWantsItStopped) {
  bool stopWanted = false;
  bool stopped = false;
  bool wentOn = false;
  Thread caller([&] {
    // The second function is the caller's stop test. Once it returns true, the work's token is
    // stopped and the work returns true, which is passed back.
    stopped = Platform::RunStoppableOffThread(WorkUntilStopped, [&] { return stopWanted; });
    wentOn = true;
  });
  Thread other([&] {
    for (int step = 0; step < 10; ++step) Thread::Yield();
    stopWanted = true;
  });
  caller.Run();
  other.Run();
  ASSERT_TRUE(WaitUntil([&] { return hasEnded(caller); }));
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(wentOn);
}

TEST(RunStoppableOffThread, AKilledCallerStopsTheWorkAndUnwindsOnceItReturned) {
  std::atomic<bool> workStopped = false;
  bool continued = false;
  Thread thread([&] {
    // The stop test never returns true, so only the Kill below can stop the work.
    Platform::RunStoppableOffThread([&](const std::stop_token& stop) { workStopped = WorkUntilStopped(stop); },
                                    [] { return false; });
    continued = true;
  });
  thread.Run();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::Waiting; }));
  // Kill requests the stop and waits for the work to return before unwinding the caller, so
  // workStopped is already set when Kill returns.
  thread.Kill();
  EXPECT_TRUE(workStopped);
  EXPECT_FALSE(continued);
  EXPECT_EQ(thread.State(), ThreadState::NotRunning);
}
