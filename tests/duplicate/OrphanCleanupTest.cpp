// The clean-ups of the duplicate web folder: files and then folders that
// have no counterpart in the web folder, or whose counterpart is a link,
// go with an entry each; hidden files follow the hidden-files setting.
#include "SyncFixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Each helper runs one clean-up walk on a fresh operation object, on a thread of its own, and
// returns only once that thread has stopped, so the checks that follow see the finished walk.
class OrphanCleanupWalks : public SyncFixture {
 protected:
  void CleanFiles() const {
    RunOnThread(kStack, [](DupWebFolderThread& operation) {
      SetFolders(operation);
      // The walk starts at the operation's dest2, after SetFolders has run on the same object;
      // only files are deleted here, and folders are left for CleanFolders.
      operation.CleanupDuplicateWebFolderFiles(operation.dest2);
    });
  }
  void CleanFolders() const {
    RunOnThread(kStack, [](DupWebFolderThread& operation) {
      SetFolders(operation);
      operation.CleanupDuplicateWebFolderFolders(operation.dest2);
    });
  }
};

// Both cases expect the same three entries and differ only in the hidden files left: with the
// setting off every hidden file goes, even one with a counterpart, and with it on every hidden
// file stays, even an orphan.
TEST_F(OrphanCleanupWalks, DeletesFilesWithoutCounterpartAndHiddenFilesAsTheSettingSays) {
  struct Case {
    const char* name;
    bool copyHidden;
    // Expected: what is left of the duplicate, the entries.
    const char* left;
    const char* leftInGone;
  };
  const std::string orphaned = "Deleted orphaned file " + InOutput("site/");
  const Case cases[] = {
      {"hidden files not copied", false, "became-folder.html,gone,kept.html", ""},
      {"hidden files copied", true, ".hidden-orphan,.hidden.html,became-folder.html,gone,kept.html", ".inside"},
  };
  for (const Case& c : cases) {
    // TearDown and SetUp give each case a fresh tree and fresh globals, since the first case's
    // deletions would otherwise leave the second nothing to find.
    TearDown();
    SetUp();
    GlobalThings::CopyHiddenFiles = c.copyHidden;
    for (const char* file : {"kept.html", ".hidden.html"}) {
      MakeFile(std::string("website/site/") + file, "web");
      MakeFile(std::string("Optimizer Output/site/") + file, "copy");
    }
    // A folder in the web folder still counts as the counterpart of a file of the same name in the
    // duplicate, so became-folder.html is kept.
    tree().MakeFolder("home/website/site/became-folder.html");
    for (const char* file :
         {"old.html", "locked.html", "became-folder.html", ".hidden-orphan", "gone/inside.html", "gone/.inside"})
      MakeFile(std::string("Optimizer Output/site/") + file, "copy");
    // The read-only copy must be deleted and logged all the same.
    chmod(Path("Optimizer Output/site/locked.html").c_str(), 0444);
    const auto webBefore = TreeState(Path("website/site"));

    CleanFiles();

    EXPECT_EQ(tree().Names(kDuplicate), c.left) << c.name;
    EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/gone"), c.leftInGone) << c.name;
    // Items from the last to the first.
    EXPECT_EQ(Entries(), (Strings{orphaned + "old.html", orphaned + "locked.html", orphaned + "gone/inside.html"}))
        << c.name;
    // The report holds the same entries, each ending in CR, none joined by any other separator.
    EXPECT_EQ(main->CodeField.Text(),
              orphaned + "old.html\r" + orphaned + "locked.html\r" + orphaned + "gone/inside.html\r")
        << c.name << ": entries end in CR";
    EXPECT_EQ(TreeState(Path("website/site")), webBefore) << c.name;
  }
}

// CopyHiddenFiles is false from SetUp, so the copy goes although it has a counterpart, with no
// entry, and writeToEventLog stays false.
TEST_F(OrphanCleanupWalks, HiddenFilesGoQuietly) {
  MakeFile("website/site/.hidden.html", "web");
  MakeFile("Optimizer Output/site/.hidden.html", "copy");

  CleanFiles();

  EXPECT_EQ(tree().Names(kDuplicate), "");
  EXPECT_EQ(Entries(), Strings{});
  EXPECT_FALSE(GlobalThings::writeToEventLog);
}

// The duplicate stands only as SITE, yet logo.gif is matched with its counterpart below the
// lower-case web folder and kept.
TEST_F(OrphanCleanupWalks, FindsCounterpartsBelowAnUpperCaseDuplicate) {
  std::filesystem::remove(tree().PathOf(kDuplicate));
  MakeFile("website/site/images/logo.gif", "gif");
  MakeFile("Optimizer Output/SITE/images/logo.gif", "gif");
  MakeFile("Optimizer Output/SITE/images/old.gif", "gif");

  CleanFiles();

  EXPECT_EQ(tree().Names("home/Optimizer Output/SITE/images"), "logo.gif");
  EXPECT_EQ(Entries(), Strings{"Deleted orphaned file " + InOutput("SITE/images/old.gif")});
}

// A walk deletes only folders that are empty when it reaches them, so the chain a/b/c takes three
// walks, deepest first, and a fourth finds nothing.
TEST_F(OrphanCleanupWalks, DeletesEmptyOrphanedFoldersOneLevelPerWalk) {
  MakeFile("website/site/kept/page.html", "page");
  MakeFile("website/site/now-a-file", "file");
  tree().MakeFolder("home/Optimizer Output/site/kept");
  tree().MakeFolder("home/Optimizer Output/site/now-a-file");
  tree().MakeFolder("home/Optimizer Output/site/a/b/c");
  const std::string orphaned = "Deleted orphaned folder " + InOutput("site/");

  for (const char* expected : {"a/b/c/", "a/b/", "a/"}) {
    // Clearing the report makes Entries show this walk alone.
    main->CodeField.SetText("");
    CleanFolders();
    EXPECT_EQ(Entries(), Strings{orphaned + expected});
  }
  EXPECT_EQ(tree().Names(kDuplicate), "kept,now-a-file");
  main->CodeField.SetText("");
  CleanFolders();
  EXPECT_EQ(Entries(), Strings{}) << "folders with a counterpart, also a file, are kept";
}

// x ends up an empty orphan and goes on the first walk; a/b holds a hidden file, so a/b and a stay
// through all three walks.
TEST_F(OrphanCleanupWalks, KeepsAnOrphanedFolderThatHoldsAHiddenFile) {
  GlobalThings::CopyHiddenFiles = true;
  MakeFile("Optimizer Output/site/a/b/.hidden", "kept by the files pass");
  MakeFile("Optimizer Output/site/x/.hidden", "kept");
  std::filesystem::remove(Path("Optimizer Output/site/x/.hidden"));

  for (int walk = 1; walk <= 3; ++walk) CleanFolders();

  EXPECT_EQ(tree().Names(kDuplicate), "a");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/a/b"), ".hidden");
  EXPECT_EQ(Entries(), Strings{"Deleted orphaned folder " + InOutput("site/x/")});
}

// A folder whose counterpart became a link goes whole, and only the
// duplicate's side of it: what the link points to is not touched.
TEST_F(OrphanCleanupWalks, DeletesAFolderWhoseCounterpartIsALinkWithItsContents) {
  MakeFile("website/real/page.html", "real");
  tree().MakeLink("home/website/site/linked", Path("website/real"));
  MakeFile("Optimizer Output/site/linked/page.html", "copy");
  MakeFile("Optimizer Output/site/linked/sub/deep.html", "copy");
  const auto realBefore = TreeState(Path("website/real"));

  // One walk removes the whole copied subtree, with a single folder-alias entry, unlike empty
  // orphans, which go one level per walk.
  CleanFolders();

  EXPECT_EQ(tree().Names(kDuplicate), "");
  EXPECT_EQ(Entries(), Strings{"Deleted folder alias " + InOutput("site/linked/")});
  EXPECT_EQ(TreeState(Path("website/real")), realBefore);
}

}  // namespace
