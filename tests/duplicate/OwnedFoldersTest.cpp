// An operation writes only in the folders it owns: a duplicate or backup
// that would be, hold or lie inside the web folder, or a file or link where
// the duplicate belongs, is refused before anything changes; and nothing is
// ever written through a link.
#include "DuplicateFixture.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

using FolderGuard = DuplicateFixture;

// The refusal text. Refused cases expect it as the only message, and the other cases expect it
// among no messages at all.
constexpr const char* kRefusal = "Your duplicate web folder cannot be used.";

TEST_F(FolderGuard, RefusesFoldersThatOverlapTheWebFolderOrAreNoRealFolders) {
  // In each case, arrange changes the freshly set-up tree or globals before the run, and refresh
  // picks a refresh over a synchronise. The duplicate field is a path below the tree's root whose
  // index.html must exist after an accepted run.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool refresh;
    // Expected:
    bool refused;
    const char* duplicate;  // a folder that then holds the copy; "" for none
  };
  const Case cases[] = {
      {"Optimizer Output at the web folder's parent", [this] { GlobalThings::OptimizerOutputPath = Path("website/"); },
       false, true, ""},
      {"the same, refreshing", [this] { GlobalThings::OptimizerOutputPath = Path("website/"); }, true, true, ""},
      {"the duplicate is a link to a folder with a canary",
       [this] { tree().MakeLink("home/Optimizer Output/site", Path("elsewhere")); }, false, true, ""},
      {"the same, refreshing", [this] { tree().MakeLink("home/Optimizer Output/site", Path("elsewhere")); }, true, true,
       ""},
      {"a file stands in the duplicate's place", [this] { tree().MakeFile("home/Optimizer Output/site", "a file"); },
       true, true, ""},
      {"the backup folder would lie inside the web folder",
       [this] {
         config_.emplace("XDG_CONFIG_HOME", Path("website/site/settings"));
         tree().MakeFolder("home/website/site/settings");
       },
       false, true, ""},
      {"the web folder's name cannot name a folder", [] { GlobalThings::WebFolderName = ".."; }, false, true, ""},
      {"Optimizer Output a sibling of the web folder differing only in case",
       [this] {
         // SITE is a sibling of site that differs only in case, so the copy is expected at
         // home/website/SITE/site rather than being refused.
         tree().MakeFolder("home/website/SITE");
         GlobalThings::OptimizerOutputPath = Path("website/SITE/");
       },
       false, false, "home/website/SITE/site"},
      {"a sub-folder of the duplicate is a link to a folder with a canary",
       [this] {
         tree().MakeFolder("home/Optimizer Output/site");
         tree().MakeLink("home/Optimizer Output/site/styles", Path("elsewhere"));
       },
       true, false, "home/Optimizer Output/site"},
  };
  // TearDown then SetUp gives each case a fresh fixture, so one case's globals and tree never
  // reach the next.
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    MakeSite();
    // The canary sits where every link in the cases points, so any write through a link would show
    // in its tree state.
    tree().MakeFile("home/elsewhere/canary.css", "canary");
    c.arrange();
    main->RefreshDupWebFolder = c.refresh;
    // A refused run must leave this earlier report, with its trailing CR, exactly as it was.
    main->CodeField.SetText("earlier report\r");
    const auto webBefore = TreeState(Path("website/site"));
    const auto canaryBefore = TreeState(Path("elsewhere"));
    const auto homeBefore = TreeState(Path(""));

    RunOperation();

    EXPECT_EQ(TreeState(Path("website/site")), webBefore) << c.name;
    EXPECT_EQ(TreeState(Path("elsewhere")), canaryBefore) << c.name;
    // A refusal changes nothing below home, clears both flags and leaves the refresh request as
    // the case set it.
    if (c.refused) {
      ASSERT_EQ(Messages().size(), 1u) << c.name;
      EXPECT_EQ(Messages().front(), kRefusal) << c.name;
      EXPECT_EQ(dialogs().Requests().front().icon, Platform::DialogIcon::Stop) << c.name;
      EXPECT_FALSE(dialogs().Requests().front().explanation.empty()) << c.name;
      EXPECT_EQ(TreeState(Path("")), homeBefore) << c.name;
      EXPECT_FALSE(GlobalThings::dupReady) << c.name;
      EXPECT_FALSE(GlobalThings::IsProcessing) << c.name;
      EXPECT_EQ(main->RefreshDupWebFolder, c.refresh) << c.name;
      EXPECT_EQ(main->CodeField.Text(), "earlier report\r") << c.name;
    } else {
      for (const std::string& message : Messages()) EXPECT_NE(message, kRefusal) << c.name;
      EXPECT_TRUE(std::filesystem::exists(tree().PathOf(std::string(c.duplicate) + "/index.html"))) << c.name;
    }
    config_.reset();
  }
}

}  // namespace
