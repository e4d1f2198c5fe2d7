// The duplicate web folder's and the backup folder's trees kept in step
// with the web folder: folders made, letter case carried over, links left
// alone, a stop, an item in error, too deep a tree, and nothing made or
// renamed outside the two trees; a folder the duplicate lacks comes with
// its files and links, and folders whose names differ only in letter case
// each get their own; a duplicate made anew, whole or stopped.
#include "RunFixture.h"
#include "core/UnoptimizedCopy.h"
#include "optimizers/DuplicateWebFolderContents.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/runtime/Thread.h"
#include "run/ProcessThread.h"

#include <QCoreApplication>

#include <filesystem>
#include <set>
#include <string>

namespace {

class OutputFolderTrees : public RunFixture {
 protected:
  // Also called by a table's rows, each over an empty tree.
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(tree.PathOf(""))) {
      std::filesystem::remove_all(entry.path());
    }
    RunFixture::SetUp();
    tree.MakeFolder("backup");
    prefs->Find<Platform::CheckBox>("ConsiderCase").SetValue(false);
    prefs->Find<Platform::CheckBox>("CapDupWebFolderName").SetValue(false);
    main->StopButtonPressed = false;
  }

  void Mirror() { thread.UpdateDupWebFolderDirectory(tree.Item("website/site"), tree.Item("Optimizer Output")); }
  void Backup() { thread.CreateTempFolder(tree.Item("website/site"), tree.Item("backup")); }
  void MirrorForRetry() {
    OptimizeModule::UpdateDuplicateWebfolderDir(tree.Item("website/site"), tree.Item("Optimizer Output"));
  }

  ProcessThread thread;
  Platform::ScopedDialogResponder dialogs;
};

TEST_F(OutputFolderTrees, BothTreesFollowTheWebFolder) {
  struct Case {
    const char* name;
    bool considerCase, capitalise;
    std::string duplicateTop, duplicateSub, backupSub;  // names afterwards
  };
  const Case cases[] = {
      {"case kept", false, false, "site", "images", "images"},
      {"case carried over", true, false, "site", "Images", "images"},
      {"case carried over, duplicate capitalised", true, true, "SITE", "Images", "images"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    tree.MakeFolder(Web("Images"));
    tree.MakeFile(Web("Images/a.png"), "x");
    tree.MakeFolder(Web("news/2024"));
    tree.MakeFolder(Web(".hidden"));
    tree.MakeFolder(Web(" padded "));
    tree.MakeFolder(Web("Site"));  // named like the web folder: keeps its case
    tree.MakeLink(Web("linked"), tree.PathOf("website/site/news"));
    tree.MakeFolder(Duplicate("images"));
    tree.MakeFolder(Duplicate("site"));
    tree.MakeFolder("backup/site/images");
    tree.MakeFolder("backup/site/site");
    // Set once the duplicate exists: the box's own handler renames it.
    prefs->Find<Platform::CheckBox>("ConsiderCase").SetValue(c.considerCase);
    prefs->Find<Platform::CheckBox>("CapDupWebFolderName").SetValue(c.capitalise);

    Mirror();
    Backup();

    EXPECT_EQ(tree.Names("Optimizer Output"), c.duplicateTop) << c.name;
    const std::string duplicate = "Optimizer Output/" + c.duplicateTop + "/";
    EXPECT_EQ(tree.Names(duplicate), ".hidden," + c.duplicateSub + ",news,padded,site") << c.name;
    EXPECT_EQ(tree.Names(duplicate + "news"), "2024") << c.name;
    EXPECT_EQ(tree.Names(duplicate + c.duplicateSub), "") << c.name;
    EXPECT_EQ(tree.Names("backup/site"), ".hidden," + c.backupSub + ",news,padded,site") << c.name;
    EXPECT_EQ(tree.Names("backup/site/news"), "2024") << c.name;
    // The web folder lost only the blanks around a folder's name.
    EXPECT_EQ(tree.Names("website/site"), ".hidden,Images,Site,linked,news,padded") << c.name;
    EXPECT_EQ(tree.Names("website"), "site") << c.name;
    EXPECT_EQ(tree.Names(""), "Optimizer Output,backup,website") << c.name;
    EXPECT_TRUE(dialogs.Requests().empty()) << c.name;
  }
}

TEST_F(OutputFolderTrees, APaddedNameThatIsTakenKeepsItsBlanks) {
  tree.MakeFolder(Web("news"));
  tree.MakeFolder(Web("news "));
  Mirror();
  EXPECT_EQ(tree.Names("website/site"), "news,news ");
  EXPECT_EQ(tree.Names("Optimizer Output/site"), "news,news ");
}

TEST_F(OutputFolderTrees, StopDuringTheBackupLeavesItPartlyBuilt) {
  tree.MakeFolder(Web("a/b"));
  main->StopButtonPressed = true;
  Backup();
  EXPECT_EQ(tree.Names("backup"), "site");
  EXPECT_EQ(tree.Names("backup/site"), "");
}

TEST_F(OutputFolderTrees, TooDeepATreeIsReportedAndTheWalkGoesOn) {
  std::string deep = Web("");
  for (int level = 0; level < 300; ++level) deep += "d/";
  tree.MakeFolder(deep);
  tree.MakeFolder(Web("e"));
  dialogs.Answer("An unexpected error occurred.\r(Please note that it could be necessary to click OK several times)",
                 "OK");
  bool ended = false;
  Platform::Thread worker([&] {
    Mirror();
    ended = true;
  });
  worker.SetStackSize(Platform::Thread::MinimumStackSize);
  ASSERT_TRUE(worker.Run());
  while (worker.State() != Platform::ThreadState::NotRunning) QCoreApplication::processEvents();

  EXPECT_TRUE(ended);
  ASSERT_FALSE(dialogs.Requests().empty());
  EXPECT_EQ(dialogs.Requests()[0].message,
            "An unexpected error occurred.\r(Please note that it could be necessary to click OK several times)");
  EXPECT_EQ(tree.Names("Optimizer Output/site"), "d,e");
}

// A folder added to the web folder since the duplicate was made, or one
// renamed while the run goes on (made by the page optimizer's retry), holds
// what the run does not optimize too: its files (marked as unoptimized, so
// the run takes its pages in every mode) and its links, as links.
TEST_F(OutputFolderTrees, AFolderTheDuplicateLacksComesWithItsFiles) {
  struct Case {
    const char* name;
    bool retry;
  };
  const Case cases[] = {
      {"at the run's start", false},
      {"in the middle of a run", true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    tree.MakeFile(Web("fonts/face.woff2"), "font");
    tree.MakeFile(Web("fonts/page.html"), "<p>");
    tree.MakeFile(Web("fonts/sub/data.json"), "{}");
    tree.MakeFile(Web("fonts/.hidden.txt"), "hidden");
    tree.MakeLink(Web("fonts/alias.woff2"), "face.woff2");
    tree.MakeFile(Web("kept/old.txt"), "old");
    tree.MakeFile(Duplicate("kept/other.txt"), "other");

    if (c.retry) {
      MirrorForRetry();
    } else {
      Mirror();
    }

    EXPECT_EQ(tree.Names(Duplicate("fonts")), "alias.woff2,face.woff2,page.html,sub") << c.name;
    EXPECT_EQ(tree.Contents(Duplicate("fonts/sub/data.json")), "{}") << c.name;
    EXPECT_EQ(std::filesystem::read_symlink(tree.PathOf(Duplicate("fonts/alias.woff2"))), "face.woff2") << c.name;
    EXPECT_TRUE(UnoptimizedCopy::AwaitsOptimizing(tree.Item(Duplicate("fonts/page.html")))) << c.name;
    // A folder the duplicate holds is left as it is.
    EXPECT_EQ(tree.Names(Duplicate("kept")), "other.txt") << c.name;
  }
}

// Every path below a folder of the tree, sorted, "," between them.
std::string PathsBelow(const TestSupport::TemporaryTree& tree, const std::string& relative) {
  const std::filesystem::path top = tree.PathOf(relative);
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
    paths.insert(entry.path().lexically_relative(top).string());
  std::string joined;
  for (const std::string& path : paths) joined += (joined.empty() ? "" : ",") + path;
  return joined;
}

// A duplicate made anew is walked once more only where its making left
// something to do: a stop leaves folders that the walk below still makes
// (empty), and a folder name with blanks around it is trimmed in the web
// folder and its copy made again under the trimmed name, beside the one
// made under the name as it stood.
TEST_F(OutputFolderTrees, AFreshDuplicateEndsAsTheWebFolderStandsOrAsAStopLeftIt) {
  struct Case {
    const char* name;
    const char* folder;  // below the web folder, holding "page.html"
    bool stop;
    std::string duplicate;
  };
  const Case cases[] = {
      {"made whole", "a/b", false, "a,a/b,a/b/page.html"},
      {"a padded name below", "a/ b ", false, "a,a/ b ,a/ b /page.html,a/b,a/b/page.html"},
      {"stopped", "a/b", true, "a,a/b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    tree.MakeFile(Web(std::string(c.folder) + "/page.html"), "<p>");
    main->StopButtonPressed = c.stop;
    Mirror();
    EXPECT_EQ(PathsBelow(tree, "website/site"), "a,a/b,a/b/page.html");
    EXPECT_EQ(PathsBelow(tree, "Optimizer Output/site"), c.duplicate);
  }
}

TEST_F(OutputFolderTrees, FoldersWhoseNamesDifferOnlyInCaseEachGetTheirOwn) {
  tree.MakeFile(Web("Dir/a.txt"), "a");
  tree.MakeFile(Web("dir/b.txt"), "b");
  tree.MakeFolder(Duplicate("Dir"));
  prefs->Find<Platform::CheckBox>("ConsiderCase").SetValue(true);
  Mirror();
  Mirror();
  EXPECT_EQ(tree.Names(Duplicate("")), "Dir,dir");
  EXPECT_EQ(tree.Names(Duplicate("dir")), "b.txt");
  EXPECT_EQ(tree.Names(Duplicate("Dir")), "");
}

}  // namespace
