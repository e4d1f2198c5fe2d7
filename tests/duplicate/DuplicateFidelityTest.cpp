// Nothing of the web folder goes missing from its duplicate: a duplicate
// cut short is never taken for whole, names that differ only in letter
// case each get their copy, links are copied as links (never followed),
// a pipe is passed over with a row instead of stopping everything, and a
// refresh of a capitalised duplicate ends with the duplicate it made.
#include "SyncFixture.h"
#include "core/UnoptimizedCopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using DuplicateFidelity = SyncFixture;
using Strings = std::vector<std::string>;

// What a duplicate killed part-way leaves beside its place: some copies
// and the temporary file of a copy under way.
TEST_F(DuplicateFidelity, ADuplicateCutShortIsBuiltAnewAtTheNextStart) {
  for (int note = 0; note < 30; ++note)
    MakeFile("website/site/notes/n" + std::to_string(note) + ".txt", "note " + std::to_string(note));
  MakeFile("website/site/script.js", "js");
  MakeFile("Optimizer Output/.site.unfinished/notes/n0.txt", "note 0");
  MakeFile("Optimizer Output/.site.unfinished/script.js.5f3a9c.tmp", "half");
  const auto web = TreeState(Path("website/site"));

  RunOperation();

  EXPECT_EQ(FileStates(TreeState(tree().PathOf(kDuplicate))), FileStates(web));
  EXPECT_EQ(tree().Names("home/Optimizer Output"), "site");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(TreeState(Path("website/site")), web);
}

TEST_F(DuplicateFidelity, NamesThatDifferOnlyInCaseEachGetTheirCopy) {
  MakeFile("website/site/Case.html", "upper");
  MakeFile("website/site/case.html", "lower");
  MakeFile("website/site/Dir/a.txt", "a");
  MakeFile("website/site/dir/b.txt", "b");

  RunOperation();

  EXPECT_EQ(tree().Names(kDuplicate), "Case.html,Dir,case.html,dir");
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/Case.html"), "upper");
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/case.html"), "lower");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/Dir"), "a.txt");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/dir"), "b.txt");
  EXPECT_TRUE(Messages().empty());

  Synchronise();
  EXPECT_EQ(Changes(), Strings{});
}

// Links inside the site, out of it, round a loop and to nowhere: each is
// copied as a link, what it points to is neither copied nor entered, and a
// synchronise keeps them, or brings one the user pointed elsewhere in step.
TEST_F(DuplicateFidelity, LinksAreCopiedAsLinksAndNeverFollowed) {
  MakeFile("website/site/index.html", "home");
  MakeFile("website/site/styles/site.css", "css");
  MakeFile("elsewhere/canary.html", "canary");
  tree().MakeLink("home/website/site/home-link.html", "index.html");
  tree().MakeLink("home/website/site/styles-link", "styles");
  tree().MakeLink("home/website/site/outside", Path("elsewhere"));
  tree().MakeLink("home/website/site/styles/loop", "..");
  tree().MakeLink("home/website/site/dangling.html", "missing.html");
  const auto web = TreeState(Path("website/site"));

  RunOperation();

  const auto duplicate = TreeState(tree().PathOf(kDuplicate));
  for (const char* link : {"home-link.html", "styles-link", "outside", "styles/loop", "dangling.html"})
    EXPECT_EQ(duplicate.at(link), web.at(link)) << link;
  EXPECT_EQ(FileStates(duplicate), FileStates(web));
  EXPECT_TRUE(Messages().empty());

  Synchronise();
  EXPECT_EQ(Changes(), Strings{});

  std::filesystem::remove(Path("website/site/home-link.html"));
  tree().MakeLink("home/website/site/home-link.html", "styles/site.css");
  main->CodeField.SetText("");
  Synchronise();
  EXPECT_EQ(Changes(), (Strings{"Deleted file alias " + InOutput("site/home-link.html"),
                                "Added file " + InOutput("site/home-link.html")}));
  EXPECT_EQ(std::filesystem::read_symlink(tree().PathOf(std::string(kDuplicate) + "/home-link.html")),
            "styles/site.css");
  EXPECT_EQ(TreeState(Path("elsewhere")).size(), 1u);
}

// A named pipe would hold the copy for ever, waiting for a writer: it is
// never opened, and gets a row in the Log.
TEST_F(DuplicateFidelity, APipeIsPassedOverWithARow) {
  MakeFile("website/site/index.html", "home");
  ASSERT_EQ(mkfifo(Path("website/site/feed.html").c_str(), 0644), 0);

  RunOperation();

  EXPECT_EQ(tree().Names(kDuplicate), "index.html");
  ASSERT_EQ(main->LogList.ListCount(), 1);
  EXPECT_EQ(main->LogList.Cell(0, 0), "site/feed.html");
  EXPECT_EQ(main->LogList.Cell(0, 1), "(not copied: no regular file)");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
}

// The copies the duplicate and the synchroniser make hold no run's result:
// the run takes their pages whatever their dates say.
TEST_F(DuplicateFidelity, CopiesAwaitTheRunThatOptimizesThem) {
  MakeFile("website/site/index.html", "home");
  RunOperation();
  MakeFile("website/site/new.html", "new");
  MakeFile("website/site/notes.txt", "notes");
  Synchronise();
  for (const char* copy : {"index.html", "new.html", "notes.txt"})
    EXPECT_TRUE(UnoptimizedCopy::AwaitsOptimizing(Item(std::string("Optimizer Output/site/") + copy))) << copy;
}

// The mark and the fork are set on a copy before it takes its original's
// permissions: a read-only page's copy, made by its owner (who may write
// no attribute on a read-only file), bears both and stays read-only.
TEST_F(DuplicateFidelity, AReadOnlyPagesCopyIsMarkedAndKeepsItsFork) {
  if (geteuid() == 0) {
    EXPECT_TRUE(RanAsUnprivilegedChild("DuplicateFidelity.AReadOnlyPagesCopyIsMarkedAndKeepsItsFork"));
    return;
  }
  MakeFile("website/site/index.html", "home");
  ASSERT_TRUE(Item("website/site/index.html")->SetResourceFork("fork"));
  ASSERT_EQ(chmod(Path("website/site/index.html").c_str(), 0444), 0);

  RunOperation();

  const Platform::FolderItemPtr copy = Item("Optimizer Output/site/index.html");
  EXPECT_TRUE(UnoptimizedCopy::Marked(*copy));
  EXPECT_EQ(copy->ResourceFork(), "fork");
  struct stat status {};
  ASSERT_EQ(stat(copy->NativePath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0444u);
  EXPECT_TRUE(Messages().empty());
}

// The removal deletes SITE and the copy makes site: the operation goes on
// with the folder it made, capitalises it and removes its forks.
TEST_F(DuplicateFidelity, ARefreshOfACapitalisedDuplicateEndsWithTheOneItMade) {
  MakeFile("website/site/index.html", "home");
  prefs->CapDupWebFolderName.SetValue(true);
  RunOperation();
  ASSERT_EQ(tree().Names("home/Optimizer Output"), "SITE");
  ASSERT_TRUE(Item("website/site/index.html")->SetResourceFork("fork"));
  main->RefreshDupWebFolder = true;

  RunOperation();

  EXPECT_EQ(tree().Names("home/Optimizer Output"), "SITE");
  EXPECT_EQ(Item("Optimizer Output/SITE/index.html")->ResourceFork(), "");
  EXPECT_EQ(Changes(), (Strings{"Deleted the old duplicate web folder.",
                                "Created a new duplicate web folder in the Optimizer Output folder.",
                                "Removed all resource forks from the duplicate files."}));
}

}  // namespace
