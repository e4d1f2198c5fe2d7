#include <gtest/gtest.h>

#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "platform/files/FolderListing.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Expects the duplicate's counterpart of `below` to be the folder at
// `paired` (relative to the tree), "" for an item that is no folder, "-"
// for none; DuplicateFolderBelow agrees.
void ExpectPairedFolder(const TestSupport::TemporaryTree& tree, const std::string& below, const char* paired,
                        const char* name) {
  const Platform::FolderItemPtr counterpart = GlobalThings::DuplicateCounterpartBelow(below);
  const std::string found = !counterpart ? "-" : counterpart->Directory() ? counterpart->NativePath() : "";
  EXPECT_EQ(found, *paired == '\0' || *paired == '-' ? std::string(paired) : tree.PathOf(paired)) << name;
  const Platform::FolderItemPtr folder = GlobalThings::DuplicateFolderBelow(below);
  EXPECT_EQ(folder ? folder->NativePath() : "", found == "-" ? "" : found) << name;
}

TEST(PathLiesInFolder, ComparesWholeComponentsIgnoringCase) {
  const struct {
    const char* path;
    bool inside;
  } cases[] = {
      {"/home/ann/www/index.html", true},
      {"/home/ann/www/", true},
      {"/home/ann/www", true},
      {"/Home/ANN/WWW/img/a.png", true},
      {"/home/ann/www-old/index.html", false},
      {"/home/ann/old/www/index.html", false},
      {"/home/ann/wwwroot", false},
      {"/home/ann", false},
      {"relative/www/a.png", false},
      {"", false},
  };
  for (const char* folder : {"/home/ann/www/", "/home/ann/www"}) {
    for (const auto& [path, inside] : cases)
      EXPECT_EQ(GlobalThings::PathLiesInFolder(path, folder), inside) << path << " in " << folder;
  }
  EXPECT_FALSE(GlobalThings::PathLiesInFolder("/home/ann/www/a.png", ""));
}

// Each item pairs with its exact namesake, else with the one entry that
// matches ignoring case and is no other item's exact namesake; the pairing
// is the same seen from either tree.
TEST(CounterpartIn, PairsEachItemWithOneEntryOfTheOtherFolderAtMost) {
  const struct {
    const char* own;    // names in the item's folder
    const char* other;  // names in the other tree's folder
    const char* name;
    const char* paired;  // "" when the counterpart does not exist
  } cases[] = {
      {"index.html", "index.html", "index.html", "index.html"},
      {"index.html", "INDEX.html", "index.html", "INDEX.html"},
      {"index.html", "", "index.html", ""},
      {"Index.html,index.html", "index.html", "Index.html", ""},
      {"Index.html,index.html", "index.html", "index.html", "index.html"},
      {"index.html", "INDEX.html,Index.html", "index.html", "INDEX.html"},
      {"INDEX.html,Index.html", "index.html", "Index.html", ""},
  };
  for (const auto& c : cases) {
    TestSupport::TemporaryTree tree;
    tree.MakeFolder("own");
    tree.MakeFolder("other");
    for (const auto& [folder, names] : {std::pair{"own/", c.own}, std::pair{"other/", c.other}}) {
      std::string list = names;
      for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        tree.MakeFile(folder + list.substr(start, end - start), "x");
        start = end + 1;
      }
    }
    const auto counterpart = GlobalThings::CounterpartIn(*tree.Item("other"), *tree.Item("own"), c.name);
    ASSERT_TRUE(counterpart) << c.own << " | " << c.other;
    EXPECT_EQ(counterpart->Exists() ? counterpart->Name() : std::string(), c.paired) << c.own << " | " << c.other;
  }
}

TEST(CounterpartIn, IsNullWhenTheOtherFolderCannotBeListedOrIsALink) {
  TestSupport::TemporaryTree tree;
  tree.MakeFile("own/a.html", "x");
  tree.MakeFile("other/a.html", "x");
  tree.MakeFile("file", "x");
  tree.MakeLink("link", tree.PathOf("other"));
  EXPECT_FALSE(GlobalThings::CounterpartIn(*tree.Item("file"), *tree.Item("own"), "a.html"));
  EXPECT_FALSE(GlobalThings::CounterpartIn(*tree.Item("missing"), *tree.Item("own"), "a.html"));
  // Whether or not the folder it points to was listed before.
  ASSERT_TRUE(GlobalThings::CounterpartIn(*tree.Item("other"), *tree.Item("own"), "a.html"));
  EXPECT_FALSE(GlobalThings::CounterpartIn(*tree.Item("link"), *tree.Item("own"), "a.html"));
  ASSERT_TRUE(Platform::FolderListing::Of(tree.PathOf("link")));
  EXPECT_FALSE(GlobalThings::CounterpartIn(*tree.Item("link"), *tree.Item("own"), "a.html"));
}

// The run's pairing goes down the same way from the web folder's root to
// the duplicate's, whose name may be in upper case.
TEST(DuplicateCounterpartBelow, PairsLevelByLevel) {
  TestSupport::TemporaryTree tree;
  tree.MakeFile("web/site/Images/Logo.gif", "x");
  tree.MakeFile("web/site/Images/logo.gif", "x");
  tree.MakeFile("out/SITE/images/logo.gif", "x");
  GlobalThings::thisWebFolderPath = tree.PathOf("web/site") + "/";
  GlobalThings::OptimizerOutputPath = tree.PathOf("out") + "/";
  GlobalThings::WebFolderName = "site";

  EXPECT_EQ(GlobalThings::DuplicateCounterpartBelow("Images/logo.gif")->NativePath(),
            tree.PathOf("out/SITE/images/logo.gif"));
  EXPECT_FALSE(GlobalThings::DuplicateCounterpartBelow("Images/Logo.gif")->Exists());
  EXPECT_FALSE(GlobalThings::DuplicateCounterpartBelow("missing/a.gif")) << "a folder on the way is missing";
}

// The files of one folder are paired one after another, so the pairing is
// asked for again and again while the duplicate may change in between: the
// answer after a change is the one a first pairing would give, and the
// folder is a folder still.
TEST(DuplicateCounterpartBelow, AskedAgainFollowsTheDuplicatesChanges) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    const char* duplicateFolder;  // the folder first paired with web/site/a/img
    std::function<void(const TestSupport::TemporaryTree&)> change;
    const char* paired;  // relative to the tree; "" for no folder, "-" for null
  } cases[] = {
      {"unchanged", "out/site/a/img", [](const auto&) {}, "out/site/a/img"},
      {"made anew in other letter case", "out/site/a/img",
       [](const auto& tree) {
         fs::remove(tree.PathOf("out/site/a/img"));
         tree.MakeFolder("out/site/a/IMG");
       },
       "out/site/a/IMG"},
      {"an exact namesake made beside a folder paired ignoring case", "out/site/a/IMG",
       [](const auto& tree) { tree.MakeFolder("out/site/a/img"); }, "out/site/a/img"},
      {"removed", "out/site/a/img", [](const auto& tree) { fs::remove(tree.PathOf("out/site/a/img")); }, ""},
      {"a file made in its place", "out/site/a/img",
       [](const auto& tree) {
         fs::remove(tree.PathOf("out/site/a/img"));
         tree.MakeFile("out/site/a/img", "x");
       },
       ""},
      {"a folder on the way swapped for a link to a copy", "out/site/a/img",
       [](const auto& tree) {
         tree.MakeFolder("out/copy/img");
         fs::remove_all(tree.PathOf("out/site/a"));
         tree.MakeLink("out/site/a", tree.PathOf("out/copy"));
       },
       "-"},
  };
  for (const auto& c : cases) {
    TestSupport::TemporaryTree tree;
    tree.MakeFolder("web/site/a/img");
    tree.MakeFolder(c.duplicateFolder);
    GlobalThings::thisWebFolderPath = tree.PathOf("web/site") + "/";
    GlobalThings::OptimizerOutputPath = tree.PathOf("out") + "/";
    GlobalThings::WebFolderName = "site";
    ASSERT_EQ(GlobalThings::DuplicateCounterpartBelow("a/img")->NativePath(), tree.PathOf(c.duplicateFolder)) << c.name;

    c.change(tree);
    ExpectPairedFolder(tree, "a/img", c.paired, c.name);
  }
}

// A folder is paired from the deepest folder on its path that was paired
// before, which may have changed since, as may the folders below it.
TEST(DuplicateCounterpartBelow, PairedFromAnEarlierPairingFollowsTheDuplicatesChanges) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    std::vector<const char*> pairedBefore;
    std::function<void(const TestSupport::TemporaryTree&)> change;
    const char* asked;
    const char* paired;  // relative to the tree; "" for no folder, "-" for null
  } cases[] = {
      {"a folder beside, paired ignoring case", {"a/img"}, [](const auto&) {}, "a/other", "out/site/a/OTHER"},
      {"a folder below", {"a/img"}, [](const auto&) {}, "a/img/sub", "out/site/a/img/sub"},
      {"an exact namesake made below a folder paired ignoring case",
       {"a/other/deep"},
       [](const auto& tree) { tree.MakeFolder("out/site/a/other/deep"); },
       "a/other/deep",
       "out/site/a/other/deep"},
      {"the common folder made anew in other letter case",
       {"a/img"},
       [](const auto& tree) {
         fs::remove_all(tree.PathOf("out/site/a"));
         tree.MakeFolder("out/site/A/OTHER");
       },
       "a/other",
       "out/site/A/OTHER"},
      {"the common folder made anew, the folder beside in exact case",
       {"a/img"},
       [](const auto& tree) {
         fs::remove_all(tree.PathOf("out/site/a"));
         tree.MakeFolder("out/site/a/other");
       },
       "a/other",
       "out/site/a/other"},
      {"the common folder swapped for a link to a copy",
       {"a/img"},
       [](const auto& tree) {
         tree.MakeFolder("out/copy/OTHER");
         fs::remove_all(tree.PathOf("out/site/a"));
         tree.MakeLink("out/site/a", tree.PathOf("out/copy"));
       },
       "a/other",
       "-"},
      {"the duplicate web folder made anew in other letter case",
       {"a/img"},
       [](const auto& tree) {
         fs::remove_all(tree.PathOf("out/site"));
         tree.MakeFolder("out/SITE/a/OTHER");
       },
       "a/other",
       "out/SITE/a/OTHER"},
      {"the duplicate web folder itself, made anew in other letter case",
       {"a/img"},
       [](const auto& tree) {
         fs::remove_all(tree.PathOf("out/site"));
         tree.MakeFolder("out/Site");
       },
       "",
       "out/Site"},
      {"the folder paired before replaced by a file",
       {"a/img"},
       [](const auto& tree) {
         fs::remove_all(tree.PathOf("out/site/a/img"));
         tree.MakeFile("out/site/a/img", "x");
       },
       "a/img/sub",
       "-"},
      {"a folder below one asked for again removed",
       {"a/img/sub", "a/img"},
       [](const auto& tree) { fs::remove(tree.PathOf("out/site/a/img/sub")); },
       "a/img/sub",
       ""},
  };
  for (const auto& c : cases) {
    TestSupport::TemporaryTree tree;
    tree.MakeFolder("web/site/a/img/sub");
    tree.MakeFolder("web/site/a/other/deep");
    tree.MakeFolder("out/site/a/img/sub");
    tree.MakeFolder("out/site/a/OTHER/deep");
    GlobalThings::thisWebFolderPath = tree.PathOf("web/site") + "/";
    GlobalThings::OptimizerOutputPath = tree.PathOf("out") + "/";
    GlobalThings::WebFolderName = "site";
    for (const char* below : c.pairedBefore) ASSERT_TRUE(GlobalThings::DuplicateFolderBelow(below)) << c.name;

    c.change(tree);
    ExpectPairedFolder(tree, c.asked, c.paired, c.name);
  }
}

}  // namespace
