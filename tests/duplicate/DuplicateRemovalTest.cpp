// The removal of the old duplicate in a refresh: bottom-up, unlocking,
// links removed and never followed, only the duplicate the operation owns,
// and an item that cannot go reported instead of retried for ever.
#include "DuplicateFixture.h"
#include "core/GlobalThings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using DuplicateRemoval = DuplicateFixture;

TEST_F(DuplicateRemoval, DeletesTheDuplicateBottomUpAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool given;  // the folder is handed over (else no item)
    // Expected:
    int counted;
    bool gone;
  };
  const std::string duplicate = kDuplicate;
  const Case cases[] = {
      {"no item", [] {}, false, 0, false},
      {"a locked file",
       [&] {
         tree().MakeFile(duplicate + "/locked.html");
         chmod(tree().PathOf(duplicate + "/locked.html").c_str(), 0444);
         chmod(tree().PathOf(duplicate).c_str(), 0555);
       },
       true, 1, true},
      {"two files and an empty sub-folder",
       [&] {
         tree().MakeFile(duplicate + "/a.html");
         tree().MakeFile(duplicate + "/b.html");
         tree().MakeFolder(duplicate + "/empty");
       },
       true, 3, true},
      {"a sub-folder with two files",
       [&] {
         tree().MakeFile(duplicate + "/sub/a.html");
         tree().MakeFile(duplicate + "/sub/b.html");
       },
       true, 2, true},
      {"a link to a folder holding a canary", [&] { tree().MakeLink(duplicate + "/styles", Path("elsewhere")); }, true,
       1, true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    MakeSite();
    tree().MakeFolder(duplicate);
    tree().MakeFile("home/elsewhere/canary.css", "canary");
    c.arrange();
    const auto outside = TreeState(Path(""), {Path("Optimizer Output/site")});
    int counted = -1;
    RunOnThread(Platform::Thread::DefaultStackSize, [&](DupWebFolderThread& operation) {
      GlobalThings::CountedWebFolderItems = 0;
      operation.RemoveDuplicateWebFolder(c.given ? tree().Item(duplicate) : nullptr);
      counted = GlobalThings::CountedWebFolderItems;
    });
    EXPECT_EQ(counted, c.counted) << c.name;
    EXPECT_EQ(!std::filesystem::exists(std::filesystem::symlink_status(tree().PathOf(duplicate))), c.gone) << c.name;
    EXPECT_EQ(TreeState(Path(""), {Path("Optimizer Output/site")}), outside) << c.name;
    EXPECT_EQ(main->CodeField.Text(), "") << c.name;
  }
}

// With the Optimizer Output folder at the web folder's parent, the item
// named like the web folder is the web folder itself: nothing is deleted.
TEST_F(DuplicateRemoval, NeverDeletesTheWebFolder) {
  MakeSite();
  GlobalThings::OptimizerOutputPath = Path("website/");
  const auto before = TreeState(Path(""));
  RunOnThread(Platform::Thread::DefaultStackSize, [&](DupWebFolderThread& operation) {
    operation.RemoveDuplicateWebFolder(tree().Item("home/website/site"));
  });
  EXPECT_EQ(TreeState(Path("")), before);
}

// A tree deeper than the stack ends the removal with the error, which the
// operation reports; the walk catches nothing itself.
TEST_F(DuplicateRemoval, LeavesATreeDeeperThanTheStackToTheOperation) {
  std::string deep = kDuplicate;
  for (int level = 0; level < 900; ++level) deep += "/d";
  tree().MakeFile(deep + "/deep.html");
  RunOnThread(Platform::Thread::MinimumStackSize, [&](DupWebFolderThread& operation) {
    EXPECT_THROW(operation.RemoveDuplicateWebFolder(tree().Item(kDuplicate)), Platform::StackOverflowException);
  });
  EXPECT_TRUE(Messages().empty());
}

// A refresh makes the duplicate equal to the web folder again: stray and
// locked files and links go, what a link points to stays.
TEST_F(DuplicateRemoval, ARefreshMakesTheDuplicateAfresh) {
  MakeSite();
  tree().MakeFile("home/elsewhere/canary.css", "canary");
  RunOperation();
  tree().MakeFile(std::string(kDuplicate) + "/stray.html", "stray");
  tree().MakeFile(std::string(kDuplicate) + "/styles/locked.css", "locked");
  chmod(tree().PathOf(std::string(kDuplicate) + "/styles/locked.css").c_str(), 0444);
  tree().MakeLink(std::string(kDuplicate) + "/outside", Path("elsewhere"));
  const auto web = TreeState(Path("website/site"));
  const auto canary = TreeState(Path("elsewhere"));
  main->RefreshDupWebFolder = true;

  RunOperation();

  EXPECT_EQ(tree().Names(kDuplicate), "empty,home-link.html,images,index.html,notes.txt,styles,styles-link");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/styles"), "site.css");
  EXPECT_EQ(TreeState(Path("website/site")), web);
  EXPECT_EQ(TreeState(Path("elsewhere")), canary);
  const std::string report = main->CodeField.Text();
  EXPECT_NE(report.find("REFRESH DUPLICATE WEB FOLDER LOG  "), std::string::npos);
  EXPECT_NE(report.find("Deleted the old duplicate web folder.\rCreated a new duplicate web folder in the Optimizer "
                        "Output folder.\rRemoved all resource forks from the duplicate files.\r"),
            std::string::npos);
  EXPECT_TRUE(Messages().empty());
}

// An item the user may not delete (a file in a folder of another user)
// ends in its report line, and the refresh goes on.
TEST_F(DuplicateRemoval, ReportsWhatCannotBeDeleted) {
  constexpr const char* kPrepared = "QUILLMERE_UNDELETABLE_TREE";
  if (geteuid() == 0) {
    // Everything is the child's but one folder of root's, which holds the
    // file the child cannot delete.
    TearDown();
    SetUp();
    tree().MakeFile("home/website/site/index.html", "home");
    tree().MakeFile("home/Optimizer Output/site/old.html", "old");
    tree().MakeFile("home/Optimizer Output/site/others/stuck.html", "stuck");
    const std::string root = tree().PathOf("home");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().string().find("/others") == std::string::npos) lchown(entry.path().c_str(), 65534, 65534);
    }
    lchown(root.c_str(), 65534, 65534);
    chmod(tree().PathOf("").c_str(), 0755);
    EXPECT_TRUE(RanAsUnprivilegedChild("DuplicateRemoval.ReportsWhatCannotBeDeleted", kPrepared, root));
    return;
  }
  const char* prepared = std::getenv(kPrepared);
  if (prepared == nullptr) GTEST_SKIP() << "needs root to prepare a folder of another user";
  const std::string root = prepared;
  GlobalThings::thisWebFolderPath = root + "/website/site/";
  GlobalThings::OptimizerOutputPath = root + "/Optimizer Output/";
  main->RefreshDupWebFolder = true;

  RunOperation();

  const std::string report = main->CodeField.Text();
  EXPECT_NE(report.find("Could not delete Optimizer Output/site/others/stuck.html (Permission denied)\r"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Could not delete all of the old duplicate web folder.\rCreated a new duplicate web folder"),
            std::string::npos)
      << report;
  EXPECT_TRUE(std::filesystem::exists(root + "/Optimizer Output/site/index.html"));
  EXPECT_FALSE(std::filesystem::exists(root + "/Optimizer Output/site/old.html"));
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  EXPECT_FALSE(GlobalThings::IsProcessing);
}

}  // namespace
