// A worker walks a real web folder (the fixture site), writing its progress straight into
// widgets and yielding after every item, as the program's workers do.
#include "CorpusFiles.h"
#include "ScopedTimeSlice.h"
#include "WaitUntil.h"
#include "platform/runtime/Thread.h"
#include "platform/runtime/Timer.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Platform::Thread;
using Platform::ThreadState;

namespace {

// Uses the same recursive iteration as walk, so the expected and visited lists can be compared
// item by item. fs::path converts to std::string here.
std::vector<std::string> listFolder(const fs::path& folder) {
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) paths.push_back(entry.path());
  return paths;
}

class FolderWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    expected = listFolder(TestSupport::FixtureSite());
    // More than ten items gives the stop test room to end partway through. The maximum equals the
    // item count, so a full walk fills the bar.
    ASSERT_GT(expected.size(), 10u);
    progress.setMaximum(static_cast<int>(expected.size()));
  }
  // Walks the folder (never into symbolic links), one item per turn,
  // until done or `stop` is set.
  void walk() {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TestSupport::FixtureSite())) {
      // The flag is checked before each item. A stop set while the worker is parked in Yield
      // therefore takes effect before the next item is recorded or shown.
      if (stop) return;
      visited.push_back(entry.path());
      progress.setValue(static_cast<int>(visited.size()));
      status.setText(QString::fromStdString(entry.path().filename()));
      Thread::Yield();
    }
  }

  // What the widgets show matches the items visited so far.
  bool widgetsAgree() const {
    // Before the first setValue, a bar may hold any value up to 0, so anything not above 0 counts
    // as agreeing.
    if (visited.empty()) return progress.value() <= 0;
    return progress.value() == static_cast<int>(visited.size()) &&
           status.text().toStdString() == fs::path(visited.back()).filename().string();
  }

  std::vector<std::string> expected, visited;
  QProgressBar progress;
  QLabel status;
  bool stop = false;
};

}  // namespace

TEST_F(FolderWalk, WorkerUpdatesTheWidgetsItemByItem) {
  const ScopedTimeSlice onePerPass(std::chrono::microseconds(0));  // the test sees every step
  Thread worker([this] { walk(); });
  worker.Run();
  std::size_t observations = 0, lastSeen = 0;
  // The predicate runs once per pass. Each change in visited counts as one observation, so
  // observations equals the item count only if no pass added two items.
  const bool ended = WaitUntil([&] {
    if (visited.size() != lastSeen) {
      ++observations;
      lastSeen = visited.size();
      EXPECT_TRUE(widgetsAgree()) << "after " << visited.size() << " items";
    }
    return worker.State() == ThreadState::NotRunning;
  });
  ASSERT_TRUE(ended);
  EXPECT_EQ(observations, expected.size());
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(progress.value(), progress.maximum());
}

TEST_F(FolderWalk, TimeSlicedWorkerVisitsEveryItem) {
  // With the default slice the worker may record several items per turn. This test checks only
  // agreement and completeness, not per-item visibility.
  Thread worker([this] { walk(); });
  worker.Run();
  ASSERT_TRUE(WaitUntil([&] {
    EXPECT_TRUE(widgetsAgree());
    return worker.State() == ThreadState::NotRunning;
  }));
  EXPECT_EQ(visited, expected);
}

TEST_F(FolderWalk, FlagSetByATimerStopsTheWorkerBetweenItems) {
  const ScopedTimeSlice onePerPass(std::chrono::microseconds(0));
  Platform::Timer stopper;
  // The action runs on the outer side. The worker sees the flag only at its next check, between
  // items.
  stopper.SetAction([this] { stop = true; });
  stopper.SetPeriod(0);
  Thread worker([this] { walk(); });
  worker.Run();
  stopper.SetMode(Platform::TimerMode::Single);
  ASSERT_TRUE(WaitUntil([&] { return worker.State() == ThreadState::NotRunning; }));
  EXPECT_TRUE(stop);
  // The stop came after at least one item and before the last. The widgets still agree, because
  // the worker returns before touching them.
  EXPECT_GT(visited.size(), 0u);
  EXPECT_LT(visited.size(), expected.size());
  EXPECT_TRUE(widgetsAgree());
}
