// The extension test of a file's name and the whole-word search.
#include "settings/FileNameTests.h"

#include "FiltersStandIn.h"
#include "TemporaryTree.h"
#include "platform/ui/ControlLookup.h"

#include <gtest/gtest.h>

namespace {

// Each call builds its own temporary tree and creates the file, so `ThisFileOK` gets a real item.
bool FileOK(const std::string& name) {
  TestSupport::TemporaryTree tree;
  tree.MakeFile(name);
  return GlobalThings::ThisFileOK(tree.Item(name));
}

}  // namespace

TEST(ThisFileOK, MatchesTheNamesTailByTheListsRows) {
  SettingsTesting::FiltersStandIn prefs;
  const struct {
    const char* name;
    bool ok;
    const char* why;
  } cases[] = {
      {"index.html", true, "\".htm\" begins the last field"},
      {"Data.JSON", true, "\".js\", letter case ignored"},
      {"a.jsp", true, ""},
      {"photo.JPG", true, ""},
      {"archive.html.gz", false, "the tail is \"html.gz\""},
      {"jsmin", true, "no dot: the tail is \".jsmin\""},
      {".htaccess", false, ""},
      {"notes.txt", false, ""},
  };
  for (const auto& [name, ok, why] : cases) EXPECT_EQ(FileOK(name), ok) << name << ": " << why;
  // A null file gives false here, whereas `ExcludeNestedFiles` throws for one.
  EXPECT_FALSE(GlobalThings::ThisFileOK(nullptr));
}

TEST(ThisFileOK, AnEmptyListOrAMissingWindowAnswersFalse) {
  {
    // An explicitly empty extension list means no name can match.
    SettingsTesting::FiltersStandIn prefs(std::vector<std::string>{});
    EXPECT_FALSE(FileOK("index.html"));
  }
  EXPECT_FALSE(FileOK("index.html")) << "no Preferences window";
}

TEST(FindWholeWord, FindsTheWordBetweenBoundariesAtItsBytePosition) {
  SettingsTesting::FiltersStandIn prefs;
  const struct {
    const char* source;
    const char* word;
    std::int64_t position;
  } cases[] = {
      {"old images", "images", 5},
      {"my-file.html", "file.html", 4},
      {"website", "site", 0},
      {"site\x0Cwebsite", "site", 1},
      {"my site", "site", 4},
      {"a_site", "site", 0},
      {"2site", "site", 0},
      {"x [draft] y", "[draft]", 3},
      {"x draft y", "[draft]", 0},
      {"a.b", "a.b", 1},
      {"axb", "a.b", 0},  // "." is no wildcard
      {"(a+)*", "(a+)*", 1},
      {"col\tb", "col\tb", 1},
      {"colxb", "col\tb", 0},
      {"\xC3\xA9t\xC3\xA9 images", "images", 7},  // two characters of two bytes before
      {"caf\xC3\xA9", "caf\xC3\xA9", 1},
      {"images", "", 0},
      {"", "images", 0},
  };
  for (const auto& [source, word, position] : cases) {
    EXPECT_EQ(GlobalThings::FindWholeWord(source, word), position) << source << " / " << word;
  }
}

TEST(FindWholeWord, LetterCaseCountsWhileCaseSensitiveIsOn) {
  SettingsTesting::FiltersStandIn prefs;
  EXPECT_EQ(GlobalThings::FindWholeWord("old images", "Images"), 0);
  prefs.SetCaseSensitive(false);
  EXPECT_EQ(GlobalThings::FindWholeWord("old images", "Images"), 5);
}

TEST(FindWholeWord, AMissingWindowGoesToTheCaller) {
  EXPECT_THROW(GlobalThings::FindWholeWord("old images", "images"), Platform::NilObjectException);
}

TEST(Prefs, NamesTheSettingsWindow) { EXPECT_EQ(GlobalThings::Prefs(), "Preferences"); }
