// "Capitalize duplicate web folder name" renames the duplicate on disk at
// once, but only a real folder directly inside the Optimizer Output folder
// that is not the web folder; "Change creator type:" enables its popup.
#include "PrefsWindowFixture.h"

#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/runtime/Thread.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh tree under the fixture's temporary folder: a web folder at
// disk/Sites/mysite and an empty disk/Optimizer Output. The three path globals point at them, and
// each folder path ends in the separator that is set here.
class VariousOptions : public PrefsWindowFixture {
 protected:
  // The base SetUp runs first because root is built from folder.path(). The path globals are then
  // written as string() plus "/", so each of them ends in the separator just set.
  void SetUp() override {
    PrefsWindowFixture::SetUp();
    GlobalThings::sep = "/";
    root = fs::path(folder.path().toStdString()) / "disk";
    fs::create_directories(root / "Sites" / "mysite");
    fs::create_directories(root / "Optimizer Output");
    GlobalThings::thisWebFolderPath = (root / "Sites" / "mysite").string() + "/";
    GlobalThings::WebFolderName = "mysite";
    GlobalThings::OptimizerOutputPath = (root / "Optimizer Output").string() + "/";
  }
  // The three globals are cleared before the base TearDown, so no later test starts with paths
  // into a tree that may already have been removed.
  void TearDown() override {
    GlobalThings::thisWebFolderPath.clear();
    GlobalThings::WebFolderName.clear();
    GlobalThings::OptimizerOutputPath.clear();
    PrefsWindowFixture::TearDown();
  }

  // Lists only the direct entries of path, by file name and in sorted order. A symlink appears
  // under its own name. std::filesystem throws if path does not exist.
  static std::set<std::string> Names(const fs::path& path) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
    return names;
  }
  std::set<std::string> OutputNames() const { return Names(root / "Optimizer Output"); }

  fs::path root;
  // Records every dialog the window asks for. The tests check Requests() afterwards to show that
  // renaming never raised one.
  Platform::ScopedDialogResponder dialogs;
};

// Turning the box on renames Optimizer Output/mysite to MYSITE with its contents. Turning it off
// renames it back, and neither step asks anything.
TEST_F(VariousOptions, TheDuplicateTakesTheUpperCaseNameAndGetsItsOwnBack) {
  fs::create_directory(root / "Optimizer Output" / "mysite");
  std::ofstream(root / "Optimizer Output" / "mysite" / "index.html") << "x";
  PrefsWindow& prefs = PrefsWindow::instance();
  prefs.CapDupWebFolderName.SetValue(true);
  EXPECT_EQ(OutputNames(), std::set<std::string>{"MYSITE"});
  EXPECT_EQ(Names(root / "Optimizer Output" / "MYSITE"), std::set<std::string>{"index.html"});
  prefs.CapDupWebFolderName.SetValue(false);
  EXPECT_EQ(OutputNames(), std::set<std::string>{"mysite"});
  EXPECT_TRUE(dialogs.Requests().empty());
}

// Store runs before instance() builds the window. A stored TRUE therefore renames the duplicate
// while the window is being built, with no SetValue call.
TEST_F(VariousOptions, AStoredTrueRenamesWhenTheWindowIsBuilt) {
  fs::create_directory(root / "Optimizer Output" / "mysite");
  Store(" \n[Various Options]\nCapitalize duplicate web folder name=TRUE\n");
  PrefsWindow::instance();
  EXPECT_EQ(OutputNames(), std::set<std::string>{"MYSITE"});
}

// For each case the box is switched on, off and on again, and neither the output folder nor Sites
// may change. The last case counts an operation as alive when a worker has been started, even
// though its thread body is empty.
TEST_F(VariousOptions, NothingButARealDuplicateOutsideTheWebFolderIsRenamed) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const fs::path duplicate = root / "Optimizer Output" / "mysite";
  const Case cases[] = {
      {"no duplicate yet", [] {}},
      {"a link in its place", [&] { fs::create_directory_symlink(root / "Sites" / "mysite", duplicate); }},
      {"a file in its place", [&] { std::ofstream(duplicate) << "x"; }},
      {"the name is taken",
       [&] {
         fs::create_directory(duplicate);
         fs::create_directory(root / "Optimizer Output" / "MYSITE");
       }},
      {"an empty web folder name",
       [&] {
         fs::create_directory(duplicate);
         GlobalThings::WebFolderName.clear();
       }},
      {"the output folder is the web folder's parent",
       [&] { GlobalThings::OptimizerOutputPath = (root / "Sites").string() + "/"; }},
      {"an operation is alive",
       [&] {
         fs::create_directory(duplicate);
         ASSERT_TRUE(MainWindow::instance().Worker.Start(std::make_unique<Platform::Thread>([] {})));
       }},
  };
  // Each case arranges on top of a freshly reset tree. After the checks, TearDown,
  // remove_all(root) and SetUp rebuild the folders and globals for the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    // Both snapshots are taken after arrange, so a link, file or MYSITE folder made by the case is
    // part of what must stay unchanged.
    const std::set<std::string> outputBefore = OutputNames();
    const std::set<std::string> sitesBefore = Names(root / "Sites");
    PrefsWindow& prefs = PrefsWindow::instance();
    // Setting true, then false, then true exercises the rename in both directions, and the box is
    // left on.
    prefs.CapDupWebFolderName.SetValue(true);
    prefs.CapDupWebFolderName.SetValue(false);
    prefs.CapDupWebFolderName.SetValue(true);
    EXPECT_EQ(OutputNames(), outputBefore);
    EXPECT_EQ(Names(root / "Sites"), sitesBefore);
    // Even when no rename happens, the checkbox still holds the value it was given.
    EXPECT_TRUE(prefs.CapDupWebFolderName.Value()) << "the box keeps its value";
    EXPECT_TRUE(dialogs.Requests().empty());
    TearDown();
    fs::remove_all(root);
    SetUp();
  }
}

// One case stores nothing and expects the box off; the other stores true and expects it on. In
// both, the popup's enabled state follows the box when it is built and again when it is flipped.
TEST_F(VariousOptions, TheCreatorPopupIsEnabledExactlyWhileTheBoxIsOn) {
  struct Case {
    const char* prefs;
    bool on;
  };
  // Each case ends with TearDown then SetUp, so the second case builds a new window from its own
  // stored text.
  for (const Case& c : {Case{"", false}, Case{" \n[Finishing]\nChange creator type:=true\n", true}}) {
    SCOPED_TRACE(c.prefs);
    Install({"epiphany"});
    Store(c.prefs);
    PrefsWindow& prefs = PrefsWindow::instance();
    EXPECT_EQ(prefs.CreatorType.Value(), c.on);
    EXPECT_EQ(prefs.CreatorTypeList.Enabled(), c.on);
    // Flipping the box changes the popup's enabled state within the same SetValue call.
    prefs.CreatorType.SetValue(!c.on);
    EXPECT_EQ(prefs.CreatorTypeList.Enabled(), !c.on);
    TearDown();
    SetUp();
  }
}

// Two installed applications give exactly two rows. A stored index of 7 is past the last row, so
// the selection stays at row 0.
TEST_F(VariousOptions, TheCreatorPopupListsExactlyTheApplicationsFound) {
  Install({"epiphany", "geany"});  // rows 1 and 16
  Store(" \n[Finishing]\nCreatorTypeList=7\n");
  PrefsWindow& prefs = PrefsWindow::instance();
  ASSERT_EQ(prefs.CreatorTypeList.ListCount(), 2);
  EXPECT_EQ(prefs.CreatorTypeList.List(0), "sfri     (Safari)");
  EXPECT_EQ(prefs.CreatorTypeList.List(1), "R*ch   (BBEdit)");
  EXPECT_EQ(prefs.CreatorTypeList.ListIndex(), 0) << "a stored index out of range leaves the first row";
}

}  // namespace
