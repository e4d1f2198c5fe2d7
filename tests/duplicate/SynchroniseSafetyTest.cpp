// A synchronise deletes and overwrites only inside the duplicate web folder
// and never loses a file: not when the web folder's name occurs earlier in
// the Optimizer Output folder's path, not through links planted in the
// duplicate, not in a sibling whose name differs only in case, not below a
// web folder it cannot read, and not when the disk is full. After each, the
// web folder and everything outside the duplicate are as they were.
#include "FileSizeLimit.h"
#include "SyncFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using SynchroniseSafety = SyncFixture;
using Strings = std::vector<std::string>;

// With the Optimizer Output folder inside "Websites", the web folder's name
// "site" occurs in its path before the duplicate's own name.
TEST_F(SynchroniseSafety, AnEarlierOccurrenceOfTheWebFolderNameChangesNothing) {
  tree().MakeFolder("home/Websites/Optimizer Output");
  GlobalThings::OptimizerOutputPath = Path("Websites/Optimizer Output/");
  for (const char* file : {"index.html", "images/logo.gif", "notes.pdf"}) {
    MakeFile(std::string("website/site/") + file, "same");
    MakeFile(std::string("Websites/Optimizer Output/site/") + file, "same");
  }
  const auto before = TreeState(Path("Websites"));
  const auto webBefore = TreeState(Path("website"));

  Synchronise();

  EXPECT_EQ(Changes(), Strings{});
  EXPECT_EQ(TreeState(Path("Websites")), before);
  EXPECT_EQ(TreeState(Path("website")), webBefore);
}

// Links planted in the duplicate, where nothing belongs and where a folder
// of the web folder belongs, lead nowhere: the links go, the folder they
// point to and its canary stay.
TEST_F(SynchroniseSafety, LinksInTheDuplicateAreRemovedAsThemselves) {
  MakeFile("outside/canary.html", "canary");
  MakeFile("outside/images/logo.gif", "outside logo");
  MakeFile("website/site/images/logo.gif", "logo");
  tree().MakeFolder(kDuplicate);
  tree().MakeLink("home/Optimizer Output/site/images", Path("outside/images"));
  tree().MakeLink("home/Optimizer Output/site/elsewhere", Path("outside"));
  const auto outsideBefore = TreeState(Path("outside"));
  const auto webBefore = TreeState(Path("website"));

  Synchronise();

  EXPECT_EQ(Changes(),
            (Strings{"Deleted folder alias " + InOutput("site/images"), "Created folder " + InOutput("site/images/"),
                     "Added file " + InOutput("site/images/logo.gif"),
                     "Deleted orphaned file " + InOutput("site/elsewhere")}));
  EXPECT_EQ(tree().Names(kDuplicate), "images");
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/images/logo.gif"), "logo");
  EXPECT_EQ(TreeState(Path("outside")), outsideBefore);
  EXPECT_EQ(TreeState(Path("website")), webBefore);
}

TEST_F(SynchroniseSafety, ASiblingDifferingOnlyInCaseIsNotTheDuplicate) {
  MakeFile("website/site/index.html", "page");
  MakeFile("Optimizer Output/site/index.html", "page");
  MakeFile("Optimizer Output/Site/mine.html", "the user's");
  tree().MakeFolder("home/Optimizer Output/Site/empty");
  const auto siblingBefore = TreeState(Path("Optimizer Output/Site"));

  Synchronise();

  EXPECT_EQ(Changes(), Strings{});
  EXPECT_EQ(TreeState(Path("Optimizer Output/Site")), siblingBefore);
}

// Root reads every folder: the case runs as an ordinary user.
TEST_F(SynchroniseSafety, NothingIsDeletedBelowAWebFolderItCannotRead) {
  if (geteuid() == 0) {
    EXPECT_TRUE(RanAsUnprivilegedChild("SynchroniseSafety.NothingIsDeletedBelowAWebFolderItCannotRead"));
    return;
  }
  for (const char* file : {"secret/page.html", "secret/inner/deep.html", "open.html"}) {
    MakeFile(std::string("website/site/") + file, "web");
    MakeFile(std::string("Optimizer Output/site/") + file, "web");
  }
  chmod(Path("website/site/secret").c_str(), 0);
  const auto duplicateBefore = TreeState(Path("Optimizer Output/site"));

  Synchronise();

  chmod(Path("website/site/secret").c_str(), 0700);
  EXPECT_EQ(Changes(), Strings{"Could not read folder " + Path("website/site/secret/")});
  EXPECT_EQ(TreeState(Path("Optimizer Output/site")), duplicateBefore);
}

TEST_F(SynchroniseSafety, AFullDiskLeavesTheOldCopyWhole) {
  MakeFile("website/site/big.pdf", std::string(200000, 'n'));
  MakeFile("website/site/small.pdf", "new small");
  MakeFile("Optimizer Output/site/big.pdf", "old big", WebDate() - std::chrono::hours(1));
  MakeFile("Optimizer Output/site/small.pdf", "old small", WebDate() - std::chrono::hours(1));
  const auto webBefore = TreeState(Path("website"));

  {
    const TestSupport::FileSizeLimit limit(100000);
    Synchronise();
  }

  EXPECT_EQ(Changes(), (Strings{"Could not replace file " + InOutput("site/big.pdf") + " (File too large)",
                                "Replaced file " + InOutput("site/small.pdf")}));
  EXPECT_EQ(tree().Names(kDuplicate), "big.pdf,small.pdf") << "no half file beside them";
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/big.pdf"), "old big");
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/small.pdf"), "new small");
  EXPECT_EQ(TreeState(Path("website")), webBefore);
}

}  // namespace
