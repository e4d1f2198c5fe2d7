// The passes of a synchronise: their number from the depth of the deeper
// tree, their status texts and progress maxima, a stop at the next pass,
// and the message that ends them after an error they do not catch.
#include "SyncFixture.h"

#include <QCoreApplication>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class SynchronisationPasses : public SyncFixture {
 protected:
  static std::string Pass(int pass, int passes) {
    return "Synchronizing your duplicate web folder - pass " + std::to_string(pass) + " of " + std::to_string(passes);
  }

  // Runs the passes a step at a time, noting each status text with the
  // greatest progress maximum shown under it; `onStatus` may press Stop.
  std::vector<std::pair<std::string, int>> RunPasses(
      const std::function<void(const std::string&)>& onStatus = {}) const {
    std::vector<std::pair<std::string, int>> seen;
    Platform::Thread::SetTimeSlice(std::chrono::microseconds(1));
    auto operation = std::make_shared<DupWebFolderThread>();
    SetFolders(*operation);
    Platform::Thread thread([operation] { operation->SynchronizeDupWebFolder(); });
    thread.SetStackSize(kStack);
    EXPECT_TRUE(thread.Run());
    while (thread.State() != Platform::ThreadState::NotRunning) {
      QCoreApplication::processEvents();
      const std::string& status = main->CurrentProcessString.Text();
      if (status.empty()) continue;
      const int maximum = main->ProgressBar1.Maximum();
      if (seen.empty() || seen.back().first != status) {
        seen.emplace_back(status, maximum);
        if (onStatus) onStatus(status);
      } else if (maximum > seen.back().second) {
        seen.back().second = maximum;
      }
    }
    return seen;
  }

  // A web folder of three files (one in a folder) and its duplicate with
  // an orphaned file.
  void MakeFlatTrees() const {
    for (const char* file : {"a.html", "b.pdf", "sub/c.html"}) {
      MakeFile(std::string("website/site/") + file, "web");
      MakeFile(std::string("Optimizer Output/site/") + file, "web");
    }
    MakeFile("Optimizer Output/site/orphan.html", "old");
  }
};

// Web folder one level deep, duplicate too: N = 4. With an orphaned chain
// three levels deep in the duplicate: N = 6, the chain gone by the end.
TEST_F(SynchronisationPasses, RunsOnePassPerFolderLevelOfTheDeeperTree) {
  MakeFlatTrees();
  auto seen = RunPasses();
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                      {Pass(1, 4), 4}, {Pass(2, 4), 5}, {Pass(3, 4), 4}, {Pass(4, 4), 3}}));

  TearDown();
  SetUp();
  MakeFlatTrees();
  tree().MakeFolder("home/Optimizer Output/site/x/y/z");
  seen = RunPasses();
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, int>>{
                {Pass(1, 6), 4}, {Pass(2, 6), 8}, {Pass(3, 6), 7}, {Pass(4, 6), 7}, {Pass(5, 6), 7}, {Pass(6, 6), 3}}));
  EXPECT_EQ(tree().Names(kDuplicate), "a.html,b.pdf,sub");
}

// Without sub-folders N = 3: one folder pass, and the counting pass shows
// "pass 3 of 3" again.
TEST_F(SynchronisationPasses, TreesWithoutFoldersTakeThreePasses) {
  MakeFile("website/site/a.html", "web");
  MakeFile("Optimizer Output/site/a.html", "web");
  const auto seen = RunPasses();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, Pass(1, 3));
  EXPECT_EQ(seen[2].first, Pass(3, 3));
  EXPECT_EQ(main->CurrentProcessString.Text(), Pass(3, 3));
  EXPECT_EQ(main->ProgressBar1.Maximum(), 1) << "the counting pass's maximum: the web folder's one file";
}

TEST_F(SynchronisationPasses, AStopEndsThemAtTheNextPass) {
  struct Case {
    const char* name;
    int stopIn;
    // Expected: the last status, what is left of the duplicate.
    int lastStatus;
    const char* left;
  };
  const Case cases[] = {
      {"stop in pass 1", 1, 1, "a.html,b.pdf,orphan.html,sub,x"},
      {"stop in pass 2", 2, 3, "a.html,b.pdf,orphan.html,sub,x"},
      // The last folder pass takes the emptied x before the stop is seen.
      {"stop in the last folder pass", 5, 6, "a.html,b.pdf,sub"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    MakeFlatTrees();
    tree().MakeFolder("home/Optimizer Output/site/x/y/z");
    const auto seen = RunPasses([&](const std::string& status) {
      if (status == Pass(c.stopIn, 6)) main->StopButtonPressed = true;
    });
    EXPECT_EQ(main->CurrentProcessString.Text(), Pass(c.lastStatus, 6)) << c.name;
    EXPECT_EQ(seen.back().first, Pass(c.lastStatus, 6)) << c.name;
    EXPECT_EQ(tree().Names(kDuplicate), c.left) << c.name;
  }
}

TEST_F(SynchronisationPasses, AnErrorTheyDoNotCatchEndsThemWithTheMessage) {
  std::string deep = "home/Optimizer Output/site";
  for (int level = 0; level < 900; ++level) deep += "/d";
  tree().MakeFolder(deep);
  MakeFile("website/site/new.pdf", "pdf");

  RunOnThread(Platform::Thread::MinimumStackSize, [](DupWebFolderThread& operation) {
    SetFolders(operation);
    operation.SynchronizeDupWebFolder();
  });

  EXPECT_EQ(Messages(), Strings{"An error occurred while synchronizing the duplicate web folder. It is recommended to "
                                "refresh the duplicate web folder and then optimize your entire web folder."});
  EXPECT_FALSE(std::filesystem::exists(Path("Optimizer Output/site/new.pdf"))) << "no pass ran";
}

}  // namespace
