// The duplicate check: a missing duplicate web folder is made with its
// backup, a present one is left alone, and the web folder is never changed
// but for the trimming of blanks off its item names. Links are copied as
// links.
#include "DuplicateFixture.h"
#include "core/GlobalThings.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using DuplicateCheck = DuplicateFixture;

constexpr const char* kBackup = "home/config/Quillmere Backup/site";
constexpr const char* kUnfinished = "home/Optimizer Output/.site.unfinished";

TEST_F(DuplicateCheck, MakesAMissingDuplicateAndItsBackupLeavingTheWebFolderAsItWas) {
  struct Case {
    const char* name;
    bool site, hidden, capitalised;
    // Expected:
    const char* duplicateNames;
    const char* backupNames;
  };
  const Case cases[] = {
      {"hidden files left out", true, false, false,
       "empty,home-link.html,images,index.html,notes.txt,styles,styles-link", "empty,images,index.html,styles"},
      {"hidden files copied", true, true, false,
       ".hidden.html,empty,home-link.html,images,index.html,notes.txt,styles,styles-link",
       ".hidden.html,empty,images,index.html,styles"},
      {"empty web folder", false, false, false, "", ""},
      {"capitalised duplicate name", true, false, true,
       "empty,home-link.html,images,index.html,notes.txt,styles,styles-link", "empty,images,index.html,styles"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (c.site) MakeSite();
    GlobalThings::CopyHiddenFiles = c.hidden;
    prefs->CapDupWebFolderName.SetValue(c.capitalised);
    const std::string home = Path("");
    const auto webBefore = TreeState(Path("website/site"));
    const auto outsideBefore = TreeState(
        home, {Path("Optimizer Output/site"), Path("Optimizer Output/SITE"), Path("config/Quillmere Backup")});

    RunOperation();

    const std::string duplicate = c.capitalised ? "home/Optimizer Output/SITE" : kDuplicate;
    ASSERT_TRUE(std::filesystem::is_directory(tree().PathOf(duplicate))) << c.name;
    EXPECT_EQ(std::filesystem::exists(tree().PathOf(kDuplicate)), !c.capitalised) << c.name;
    EXPECT_EQ(tree().Names(duplicate), c.duplicateNames) << c.name;
    EXPECT_EQ(tree().Names(kBackup), c.backupNames) << c.name;
    if (c.site) {
      EXPECT_EQ(tree().Names(duplicate + "/images"), "logo.png") << c.name;
      EXPECT_EQ(tree().Names(std::string(kBackup) + "/images"), "logo.png") << c.name;
      EXPECT_EQ(tree().Names(duplicate + "/empty"), "") << c.name;
      // A copy has its original's bytes and date; a link points where its
      // original points.
      const auto copy = TreeState(tree().PathOf(duplicate));
      const auto original = TreeState(Path("website/site"));
      for (const char* file :
           {"index.html", "styles/site.css", "images/logo.png", "notes.txt", "home-link.html", "styles-link"})
        EXPECT_EQ(copy.at(file), original.at(file)) << c.name << " " << file;
    }
    EXPECT_EQ(TreeState(Path("website/site")), webBefore) << c.name;
    EXPECT_EQ(TreeState(home, {Path("Optimizer Output/site"), Path("Optimizer Output/SITE"),
                               Path("config/Quillmere Backup")}),
              outsideBefore)
        << c.name;
    EXPECT_TRUE(GlobalThings::dupReady) << c.name;
    EXPECT_FALSE(GlobalThings::IsProcessing) << c.name;
    EXPECT_EQ(main->CurrentProcessString.Text(), "Finished") << c.name;
    EXPECT_TRUE(main->LogList.Visible()) << c.name;
    EXPECT_EQ(main->CodeField.Text(), "") << c.name;
    EXPECT_TRUE(Messages().empty()) << c.name;
    EXPECT_EQ(GlobalThings::savePath, GlobalThings::OptimizerOutputPath) << c.name;
  }
}

TEST_F(DuplicateCheck, LeavesAPresentDuplicateAlone) {
  MakeSite();
  tree().MakeFile("home/Optimizer Output/site/old.html", "kept");
  prefs->CapDupWebFolderName.SetValue(true);
  main->CodeField.SetText("REFRESH DUPLICATE WEB FOLDER LOG  earlier\r");
  const auto before = TreeState(Path(""));

  RunOperation();

  EXPECT_EQ(TreeState(Path("")), before);
  EXPECT_TRUE(GlobalThings::dupReady);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  EXPECT_EQ(main->CodeField.Text(), "REFRESH DUPLICATE WEB FOLDER LOG  earlier\r");
  EXPECT_TRUE(main->LogList.Visible());
  EXPECT_FALSE(main->HideButton.Enabled());
}

// Blanks around names are trimmed in the web folder, and the copies take
// the trimmed names; a trimmed name that is taken is never replaced.
TEST_F(DuplicateCheck, TrimsBlanksOffNamesWithoutReplacingAnything) {
  tree().MakeFile("home/website/site/ about.html ", "about");
  tree().MakeFile("home/website/site/ images/ logo.png", "logo");
  tree().MakeFile("home/website/site/news.html", "news");
  tree().MakeFile("home/website/site/ news.html", "other news");

  RunOperation();

  EXPECT_EQ(tree().Names("home/website/site"), " news.html,about.html,images,news.html");
  EXPECT_EQ(tree().Contents("home/website/site/news.html"), "news");
  EXPECT_EQ(tree().Contents("home/website/site/ news.html"), "other news");
  EXPECT_EQ(tree().Names("home/website/site/images"), "logo.png");
  EXPECT_EQ(tree().Names(kDuplicate), " news.html,about.html,images,news.html");
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/images/logo.png"), "logo");
  EXPECT_EQ(tree().Names(kBackup), " news.html,about.html,images,news.html");
  // The duplicate's and the backup's walk both meet the clash: one row.
  ASSERT_EQ(main->LogList.ListCount(), 1);
  EXPECT_EQ(main->LogList.Cell(0, 0), "site/ news.html");
  EXPECT_EQ(main->LogList.Cell(0, 1), "(not renamed)");
  EXPECT_TRUE(Messages().empty());
}

// A backup left from before keeps its copies up to date: one older than
// its original is replaced (bytes and date), one as new is left.
TEST_F(DuplicateCheck, ReplacesOlderBackupCopiesOnly) {
  namespace fs = std::filesystem;
  tree().MakeFile("home/website/site/index.html", "<html>new</html>");
  tree().MakeFile("home/website/site/about.html", "<html>about</html>");
  tree().MakeFile("home/config/Quillmere Backup/site/index.html", "old");
  tree().MakeFile("home/config/Quillmere Backup/site/about.html", "kept");
  const auto originalDate = fs::last_write_time(Path("website/site/index.html"));
  fs::last_write_time(Path("config/Quillmere Backup/site/index.html"), originalDate - std::chrono::hours(24));
  fs::last_write_time(Path("config/Quillmere Backup/site/about.html"),
                      fs::last_write_time(Path("website/site/about.html")));

  RunOperation();

  EXPECT_EQ(tree().Contents(std::string(kBackup) + "/index.html"), "<html>new</html>");
  EXPECT_EQ(fs::last_write_time(tree().PathOf(std::string(kBackup) + "/index.html")), originalDate);
  EXPECT_EQ(tree().Contents(std::string(kBackup) + "/about.html"), "kept");
  EXPECT_EQ(tree().Names(kBackup), "about.html,index.html");
  EXPECT_TRUE(Messages().empty());
}

// A stop ends the walk before the next item. What was copied stays beside
// the duplicate's place, never in it, so the next check builds the
// duplicate whole; the stopped one still counts as ready.
TEST_F(DuplicateCheck, AStoppedDuplicateIsNotPutInPlaceAndTheNextCheckMakesItWhole) {
  for (int page = 0; page < 40; ++page) tree().MakeFile("home/website/site/page" + std::to_string(page) + ".html");
  const auto webBefore = TreeState(Path("website/site"));

  RunOperationStoppedWhen([] { return GlobalThings::CountedWebFolderItems >= 5; });

  EXPECT_FALSE(std::filesystem::exists(tree().PathOf(kDuplicate)));
  const std::string copied = tree().Names(kUnfinished);
  EXPECT_FALSE(copied.empty());
  EXPECT_EQ(copied.find("page9.html"), std::string::npos);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Aborted");
  EXPECT_TRUE(GlobalThings::dupReady);
  EXPECT_FALSE(main->StopButtonPressed);
  EXPECT_TRUE(Messages().empty());

  RunOperation();

  EXPECT_EQ(FileStates(TreeState(tree().PathOf(kDuplicate))), FileStates(webBefore));
  EXPECT_FALSE(std::filesystem::exists(tree().PathOf(kUnfinished)));
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);
}

// A Cancel in the Preferences window does not stop the walk.
TEST_F(DuplicateCheck, IgnoresACancelledPreferencesWindow) {
  MakeSite();
  prefs->CancelButtonPressed = true;
  RunOperation();
  EXPECT_EQ(tree().Names(kDuplicate), "empty,home-link.html,images,index.html,notes.txt,styles,styles-link");
}

// A folder tree deeper than the thread's stack ends in the message and
// never in a crash; the duplicate is then not marked as ready.
TEST_F(DuplicateCheck, ReportsATreeDeeperThanTheStack) {
  std::string deep = "home/website/site";
  for (int level = 0; level < 900; ++level) deep += "/d";
  tree().MakeFile(deep + "/deep.html", "deep");

  RunOnThread(Platform::Thread::MinimumStackSize, [](DupWebFolderThread& operation) {
    operation.DuplicateWebFolder(Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath),
                                 Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath));
  });
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(),
            "An unexpected error occurred.\rPlease copy your web folder to the Optimizer Output folder.\r(Please note "
            "that it could be necessary to click OK several times)");
  EXPECT_TRUE(std::filesystem::is_directory(tree().PathOf(std::string(kDuplicate) + "/d/d")));

  RunOnThread(Platform::Thread::MinimumStackSize, [](DupWebFolderThread& operation) {
    EXPECT_THROW(operation.CountWebFolderItems(Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath)),
                 Platform::StackOverflowException);
  });

  // Started as an operation, the count before the copy overflows and the
  // operation ends with the message.
  std::filesystem::remove_all(tree().PathOf(kDuplicate));
  const std::size_t shown = Messages().size();
  auto operation = std::make_unique<DupWebFolderThread>();
  operation->SetStackSize(Platform::Thread::MinimumStackSize);
  ASSERT_TRUE(main->Worker.Start(std::move(operation)));
  main->Worker.WaitUntilFree();
  ASSERT_EQ(Messages().size(), shown + 1);
  EXPECT_EQ(Messages().back(),
            "An unexpected error occurred.\r(Please note that it could be necessary to click OK several times)");
  EXPECT_FALSE(GlobalThings::dupReady);
  main->StopProcess();
  EXPECT_FALSE(GlobalThings::IsProcessing);
}

// One worker at a time: an operation started while a run is alive waits
// until the run has ended.
TEST_F(DuplicateCheck, WaitsForAWorkerStillAlive) {
  MakeSite();
  bool runEnded = false, sawRunEnded = false;
  auto run = std::make_unique<Platform::Thread>([&] {
    for (int turn = 0; turn < 20; ++turn) Platform::Thread::Yield();
    runEnded = true;
  });
  ASSERT_TRUE(main->Worker.Start(std::move(run)));
  DupWebFolderThread::InstallStarter();
  ASSERT_TRUE(DupWebFolderStart::Start());
  sawRunEnded = runEnded;
  main->Worker.WaitUntilFree();
  EXPECT_TRUE(sawRunEnded);
  EXPECT_TRUE(GlobalThings::dupReady);
}

}  // namespace
