// A name is excluded when it equals a whole entry of the excluded list; a
// file when one of its enclosing folders below the web folder is.
#include "settings/Exclusions.h"

#include "FiltersStandIn.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "platform/ui/ControlLookup.h"

#include <gtest/gtest.h>

namespace {

// The form feed separates the entries of `ExcludedFilesFolders`.
const std::string kFF = "\x0C";

class Exclusions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The web folder lives under "Sites" and its duplicate under "Output". Both paths end in "/",
    // and the web folder's name is set separately.
    GlobalThings::thisWebFolderPath = tree.PathOf("Sites/www") + "/";
    GlobalThings::WebFolderName = "www";
    GlobalThings::OptimizerOutputPath = tree.PathOf("Output") + "/";
  }
  // These globals are shared by every test, including the plain TEST at the end. Clearing them
  // here keeps one test's paths and list from leaking into the next.
  void TearDown() override {
    GlobalThings::thisWebFolderPath.clear();
    GlobalThings::WebFolderName.clear();
    GlobalThings::OptimizerOutputPath.clear();
    GlobalThings::ExcludedFilesFolders.clear();
  }

  // Whether the file at `relative` (made on the way) is excluded while
  // `excluded` are the excluded names.
  bool Excluded(const std::string& relative, const std::vector<std::string>& excluded) {
    // The file is created first because `ExcludeNestedFiles` is given a real item of the tree. The
    // list is rebuilt with form feeds only between names, so there is no leading separator.
    tree.MakeFile(relative);
    GlobalThings::ExcludedFilesFolders.clear();
    for (const std::string& name : excluded) {
      GlobalThings::ExcludedFilesFolders += (GlobalThings::ExcludedFilesFolders.empty() ? "" : kFF) + name;
    }
    return GlobalThings::ExcludeNestedFiles(tree.Item(relative));
  }

  TestSupport::TemporaryTree tree;
  SettingsTesting::FiltersStandIn prefs;
};

}  // namespace

TEST_F(Exclusions, ANameIsExcludedOnlyByAWholeEntry) {
  // The entries include a tab, brackets and regex-like characters. All of these must match
  // literally and only as a whole entry.
  GlobalThings::ExcludedFilesFolders =
      "old images" + kFF + "my-file.html" + kFF + "[draft]" + kFF + "tab\there" + kFF + "na\xC3\xAFve (1).*";
  const struct {
    const char* name;
    bool excluded;
  } cases[] = {
      {"old images", true},
      {"images", false},
      {"old", false},
      {"my-file.html", true},
      {"file.html", false},
      {"[draft]", true},
      {"draft", false},
      {"tab\there", true},
      {"tab", false},
      {"na\xC3\xAFve (1).*", true},
      {"na\xC3\xAFve (1).x", false},
      {"", false},
  };
  // "images" and "old" fail even though each is part of "old images". ".*" is not a pattern, so
  // "(1).x" is not excluded.
  for (const auto& [name, excluded] : cases) EXPECT_EQ(GlobalThings::IsExcludedName(name), excluded) << name;

  GlobalThings::ExcludedFilesFolders = "";
  // An empty name is not excluded by an empty list either.
  EXPECT_FALSE(GlobalThings::IsExcludedName("")) << "an empty list excludes nothing";
}

TEST_F(Exclusions, LetterCaseCountsWhileCaseSensitiveIsOn) {
  // The second entry is a capitalised word whose letters are two-byte UTF-8 sequences. Once case
  // sensitivity is off, its lower-case form matches too, so case folding reaches beyond ASCII.
  GlobalThings::ExcludedFilesFolders = "Old Images" + kFF + "\xC3\x89t\xC3\xA9";
  EXPECT_FALSE(GlobalThings::IsExcludedName("old images"));
  EXPECT_TRUE(GlobalThings::IsExcludedName("Old Images"));
  prefs.SetCaseSensitive(false);
  EXPECT_TRUE(GlobalThings::IsExcludedName("old images"));
  EXPECT_TRUE(GlobalThings::IsExcludedName("\xC3\xA9t\xC3\xA9"));
}

TEST_F(Exclusions, EscapedBracketsMatchAndAreUnescapedInPlace) {
  // The list holds the escaped form "!@{draft!@}". It still matches the folder "[draft]", and the
  // global list is rewritten with its brackets unescaped.
  EXPECT_TRUE(Excluded("Sites/www/[draft]/a.html", {"!@{draft!@}"}));
  EXPECT_EQ(GlobalThings::ExcludedFilesFolders, "[draft]");
  // The now-unescaped list must keep matching on a second call.
  EXPECT_TRUE(GlobalThings::ExcludeNestedFiles(tree.Item("Sites/www/[draft]/a.html"))) << "also the second time";
}

// The enclosing folders are counted from the file upwards: 5, 4, 3, 2, x. So "x" is the fifth and
// is reached. With one more level it is the sixth and is not.
TEST_F(Exclusions, NestedFoldersReachFiveLevels) {
  EXPECT_TRUE(Excluded("Sites/www/x/2/3/4/5/a.html", {"x"})) << "fifth enclosing folder";
  EXPECT_FALSE(Excluded("Sites/www/x/2/3/4/5/6/a.html", {"x"})) << "sixth enclosing folder";
  EXPECT_TRUE(Excluded("Sites/www/x/a.html", {"x"})) << "the parent";
}

// With nested folders off, only the file's parent folder is compared.
TEST_F(Exclusions, WithoutNestedFoldersOnlyTheParentCounts) {
  prefs.SetNestedFolders(false);
  EXPECT_TRUE(Excluded("Sites/www/old/a.html", {"old"}));
  EXPECT_FALSE(Excluded("Sites/www/old/sub/a.html", {"old"}));
}

// Folder names are compared whole with each entry, just as in `IsExcludedName`.
TEST_F(Exclusions, PartOfAnEntryExcludesNoFolder) {
  EXPECT_FALSE(Excluded("Sites/www/images/a.png", {"old images"}));
  EXPECT_FALSE(Excluded("Sites/www/old/a.png", {"old images"}));
  EXPECT_TRUE(Excluded("Sites/www/old images/a.png", {"old images"}));
}

// The web folder and the folders above it hold every file of the site:
// their names exclude nothing, in the web folder as in its duplicate.
TEST_F(Exclusions, TheWebFolderAndTheFoldersAboveItAreNeverTested) {
  for (const bool nested : {true, false}) {
    prefs.SetNestedFolders(nested);
    // For both settings of NestedFolders, neither the web folder nor its parent excludes its own
    // files. The same holds for the duplicate under "Output".
    EXPECT_FALSE(Excluded("Sites/www/a.html", {"www", "Sites"})) << nested;
    EXPECT_FALSE(Excluded("Output/www/a.html", {"www", "Output"})) << nested;
  }
  prefs.SetNestedFolders(true);
  EXPECT_FALSE(Excluded("Sites/www/a/b.html", {"www", "Sites"}));
  EXPECT_TRUE(Excluded("Sites/www/a/b.html", {"a"}));
  // In the duplicate, "a" is the second enclosing folder of c.html, so the file is excluded.
  EXPECT_TRUE(Excluded("Output/www/a/b/c.html", {"a"})) << "an item of the duplicate";
  EXPECT_FALSE(Excluded("Output/www/a/b/c.html", {"www"}));
  // "www-old" is neither the web folder nor the output folder, so "Sites" is tested as an ordinary
  // third enclosing folder.
  EXPECT_TRUE(Excluded("Sites/www-old/a/b.html", {"Sites"})) << "outside both: five levels as ever";
}

TEST(ExclusionsWithoutPreferences, AMissingFileOrWindowGoesToTheCaller) {
  EXPECT_THROW(GlobalThings::ExcludeNestedFiles(nullptr), Platform::NilObjectException);
  TestSupport::TemporaryTree tree;
  tree.MakeFile("a/b.html");
  GlobalThings::ExcludedFilesFolders = "a";
  EXPECT_THROW(GlobalThings::ExcludeNestedFiles(tree.Item("a/b.html")), Platform::NilObjectException);
  EXPECT_THROW(GlobalThings::IsExcludedName("a"), Platform::NilObjectException);
  GlobalThings::ExcludedFilesFolders.clear();
}
