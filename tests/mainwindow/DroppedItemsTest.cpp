// Items dropped on the drop spot, through the platform's file drops, and
// documents the desktop opened: what each lists for the run, which input
// kind it leaves on, what it refuses, and that a run never starts while
// another worker is alive.
#include "FileManagerDrag.h"
#include "WorkFixture.h"
#include "core/ProjectFileTypes.h"
#include "optimizers/RunTotals.h"
#include "platform/runtime/Thread.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kOutsideFolderMessage =
    "You can only drag folders that belong to your current web folder \"site\", or drag this web folder itself.\r\r"
    "To start working with another web folder, you choose 'Choose Web Folder' from the Configure menu.";

// Work that stays alive until the test lets it end.
class HeldWorker : public Platform::Thread {
 public:
  explicit HeldWorker(const bool& released) : released_(released) {}

 protected:
  void Event_Run() override {
    while (!released_) Sleep(20);
  }

 private:
  const bool& released_;
};

class DroppedItems : public WorkFixture {
 protected:
  void SetUp() override {
    WorkFixture::SetUp();
    ProjectFileTypes::RegisterAll();
    GlobalThings::DroppedFiles.clear();
    GlobalThings::droppedItems.clear();
    GlobalThings::recursiveFolder = false;
    tree().MakeFile("home/website/site/index.html", "<p>index</p>");
    tree().MakeFile("home/website/site/a,b.html", "<p>comma</p>");
    tree().MakeFile("home/website/site/news/a.html", "12345");
    tree().MakeFile("home/website/site/news/.hidden.html", "1234567");
    tree().MakeLink("home/website/site/news/link.html", "../index.html");
    tree().MakeFile("home/website/site/news/old/b.html", "123");
    tree().MakeFolder("home/website/site/news/empty");
    tree().MakeFolder("home/website/site/empty");
    tree().MakeFile("home/website/SITE/c.html");
    tree().MakeFile("home/website/site old/page.html");
    tree().MakeFile("home/Optimizer Output/site/news/d.html");
    tree().MakeFile("home/elsewhere/page.html");
    tree().MakeFile("home/elsewhere/folder/x.html");
    main->Show();
    // As the window stands once it has started up.
    main->Hints.SetVisible(true);
    main->Hints.SetEnabled(true);
    main->SelectAFolder.SetValue(true);
  }

  void TearDown() override {
    if (main) main->Worker.WaitUntilFree();
    GlobalThings::DroppedFiles.clear();
    GlobalThings::droppedItems.clear();
    WorkFixture::TearDown();
  }

  bool Drop(const std::vector<std::string>& belowHome) {
    std::vector<std::string> paths;
    for (const std::string& path : belowHome) paths.push_back(Path(path));
    return TestSupport::FileManagerDrag(paths).DropOn(main->Hints.QtWidget());
  }

  // The listed paths, below the temporary home.
  std::vector<std::string> Listed() const {
    std::vector<std::string> listed;
    for (const std::string& path : GlobalThings::DroppedFiles) listed.push_back(path.substr(Path("").size()));
    return listed;
  }

  std::string InputKind() const {
    if (main->SelectAFile.Value()) return "file";
    if (main->SelectAFolder.Value()) return "folder";
    return main->SelectWebFolder.Value() ? "web folder" : "none";
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& request : dialogs().Requests()) messages.push_back(request.message);
    return messages;
  }
};

}  // namespace

TEST_F(DroppedItems, ListsWhatBelongsToTheWebFolderAndRefusesForeignFolders) {
  const std::vector<std::string> all = {
      "website/site/a,b.html",    "website/site/index.html",     "website/site/news/.hidden.html",
      "website/site/news/a.html", "website/site/news/link.html", "website/site/news/old/b.html",
  };
  struct Case {
    const char* name;
    std::vector<std::string> dragged;
    // Expected:
    std::vector<std::string> listed;
    std::string kind;
    bool refused;
  };
  const Case cases[] = {
      {"the web folder itself, walked to all depths", {"website/site/"}, all, "web folder", false},
      {"a folder named like it in another case", {"website/SITE/"}, {"website/SITE/c.html"}, "web folder", false},
      {"a folder of the duplicate",
       {"Optimizer Output/site/news/"},
       {"Optimizer Output/site/news/d.html"},
       "folder",
       false},
      {"a file whose name holds a comma", {"website/site/a,b.html"}, {"website/site/a,b.html"}, "file", false},
      {"a file from outside", {"elsewhere/page.html"}, {"elsewhere/page.html"}, "file", false},
      {"a sibling named like it with a word added", {"website/site old/"}, {}, "folder", true},
      {"a folder from outside", {"elsewhere/folder/"}, {}, "folder", true},
      {"three items, the third a folder outside",
       {"website/site/index.html", "website/site/news/", "elsewhere/folder/"},
       {},
       "folder",
       true},
      {"an empty folder", {"website/site/empty/"}, {}, "folder", false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    main->LogList.AddRow("site/left.html");
    ASSERT_TRUE(Drop(c.dragged)) << c.name;
    EXPECT_EQ(Listed(), c.listed) << c.name;
    EXPECT_EQ(InputKind(), c.kind) << c.name;
    EXPECT_EQ(main->Worker.Busy(), !c.listed.empty()) << c.name;
    EXPECT_EQ(GlobalThings::FilesDropped, !c.listed.empty()) << c.name;
    EXPECT_TRUE(GlobalThings::draggingItems) << c.name;
    EXPECT_EQ(main->LogList.ListCount(), 0) << c.name;
    EXPECT_EQ(Messages(), c.refused ? std::vector<std::string>{kOutsideFolderMessage} : std::vector<std::string>{})
        << c.name;
  }
}

// A dropped folder's sub-folders are walked while Recursive or "Always
// handle a dropped folder recursively" is on. Hidden files are listed but
// not counted; a link is listed as itself.
TEST_F(DroppedItems, SubFoldersFollowTheRecursionChoicesAndOnlyVisibleFilesCount) {
  const std::vector<std::string> direct = {"website/site/news/.hidden.html", "website/site/news/a.html",
                                           "website/site/news/link.html"};
  std::vector<std::string> deep = direct;
  deep.push_back("website/site/news/old/b.html");
  struct Case {
    const char* name;
    bool recursive, alwaysRecursive;
    std::vector<std::string> listed;
    std::int64_t counted;
  };
  const Case cases[] = {
      {"neither", false, false, direct, 5 + 13},
      {"Recursive", true, false, deep, 5 + 13 + 3},
      {"always recursively", false, true, deep, 5 + 13 + 3},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    OptimizeModule::origSize = 99;
    main->doRecursive.SetValue(c.recursive);
    GlobalThings::recursiveFolder = c.recursive;
    prefs->AlwaysDropRecursive.SetValue(c.alwaysRecursive);
    ASSERT_TRUE(Drop({"website/site/news/"})) << c.name;
    EXPECT_EQ(Listed(), c.listed) << c.name;
    // The link counts as itself: the 13 bytes of "../index.html".
    EXPECT_EQ(OptimizeModule::origSize, c.counted) << c.name;
  }
}

TEST_F(DroppedItems, ARefusedDropLeavesNothingForTheNextRun) {
  GlobalThings::DroppedFiles = {Path("website/site/index.html")};
  ASSERT_TRUE(Drop({"website/site/index.html", "elsewhere/folder/"}));
  EXPECT_TRUE(GlobalThings::DroppedFiles.empty());
  EXPECT_FALSE(main->Worker.Busy());
}

// A run would take the Preferences window's unsaved values: while it is
// open a drop is refused and the desktop's documents wait until it closes.
TEST_F(DroppedItems, NothingStartsWhileThePreferencesWindowIsOpen) {
  main->PrefButton.Push();
  ASSERT_TRUE(prefs->Visible());
  Drop({"website/site/index.html"});
  EXPECT_TRUE(GlobalThings::DroppedFiles.empty());
  EXPECT_FALSE(main->Worker.Busy());

  GlobalThings::droppedItems = {Path("website/site/index.html")};
  main->Timer1.SetMode(Platform::TimerMode::Single);
  QTest::qWait(main->Timer1.Period() + 200);
  EXPECT_EQ(main->Timer1.Mode(), Platform::TimerMode::Single) << "armed again while the window is open";
  EXPECT_EQ(GlobalThings::droppedItems.size(), 1u);
  EXPECT_FALSE(main->Worker.Busy());
  EXPECT_TRUE(prefs->Visible());

  prefs->CancelPrefButton.Push();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->Timer1.Mode() == Platform::TimerMode::Off; }, 5000));
  main->Worker.WaitUntilFree();
  EXPECT_TRUE(GlobalThings::droppedItems.empty());
  ASSERT_GT(main->LogList.ListCount(), 0);
  EXPECT_EQ(main->LogList.Cell(0, 0), "site/index.html");
}

// Documents the desktop opened wait while a run is alive and start their
// own run, with the totals reset, once it has ended; documents that arrive
// during that run are kept for the next one.
TEST_F(DroppedItems, DesktopDocumentsWaitForTheRunInHandAndAreNeverLost) {
  bool released = false;
  ASSERT_TRUE(main->Worker.Start(std::make_unique<HeldWorker>(released)));

  GlobalThings::droppedItems = {Path("website/site/index.html"), Path("website/site/a,b.html")};
  main->Timer1.SetMode(Platform::TimerMode::Single);
  QTest::qWait(main->Timer1.Period() + 200);
  EXPECT_EQ(main->Timer1.Mode(), Platform::TimerMode::Single) << "armed again while the worker is alive";
  EXPECT_EQ(GlobalThings::droppedItems.size(), 2u);

  OptimizeModule::totalSaved = OptimizeModule::origSize = OptimizeModule::webSize = 1000;
  released = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->Timer1.Mode() == Platform::TimerMode::Off; }, 5000));
  EXPECT_TRUE(main->SelectAFile.Value());
  EXPECT_TRUE(GlobalThings::droppedItems.empty()) << "the run took the collection whole";
  // Arriving while that run lives.
  GlobalThings::droppedItems = {Path("website/site/news/a.html")};

  main->Worker.WaitUntilFree();
  EXPECT_EQ(GlobalThings::droppedItems, std::vector<std::string>{Path("website/site/news/a.html")});
  EXPECT_TRUE(GlobalThings::DroppedFiles.empty());
  std::vector<std::string> labels;
  for (int row = 0; row < main->LogList.ListCount(); ++row) labels.push_back(main->LogList.Cell(row, 0));
  for (const char* label : {"site/index.html", "site/a,b.html"}) {
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  }
  // The two pages alone, counted from zero.
  EXPECT_EQ(OptimizeModule::webSize, 24);
}
