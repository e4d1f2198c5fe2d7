// Loading a stored file extension list and testing it against the factory
// list.
#include "settings/ExtensionList.h"
#include "settings/SettingsCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

TEST(ExtensionList, StoredListsBecomeRows) {
  struct Case {
    const char* name;
    std::string stored;
    Rows rows;
  };
  // The stored list is split on tabs. Empty fields and the one-character fields "." and "x" are
  // dropped. The rows ".php3", ".php4" and ".php5" are removed at any position and in any letter
  // case, while ".php" is kept. No other row is trimmed or de-duplicated.
  const Case cases[] = {
      {"empty and short fields", ".htm\t\t.\t.css\tx", {".htm", ".css"}},
      {"old php rows anywhere, any case", ".htm\t.PHP4\t.js\t.php3", {".htm", ".js"}},
      {"all three where old lists had them",
       ".htm\t.html\t.shtm\t.shtml\t.spm\t.spml\t.stm\t.stml\t.php\t.php3\t.php4\t.php5\t.js",
       {".htm", ".html", ".shtm", ".shtml", ".spm", ".spml", ".stm", ".stml", ".php", ".js"}},
      {"a short list keeps its other rows", ".php5\t.htm", {".htm"}},
      {"rows are taken as they stand", " .htm\t.htm\t.htm", {" .htm", ".htm", ".htm"}},
  };
  for (const Case& c : cases) {
    const auto rows = ExtensionList::RowsOfStoredList(c.stored);
    ASSERT_TRUE(rows.has_value()) << c.name;
    EXPECT_EQ(*rows, c.rows) << c.name;
  }
  // An empty stored text gives no value at all, not an empty list of rows.
  EXPECT_FALSE(ExtensionList::RowsOfStoredList("").has_value());
}

TEST(ExtensionList, UpToDateNeedsTwentyEightRowsHoldingEveryFactoryText) {
  Rows factory = SettingsCatalogue::FactoryExtensions();
  EXPECT_TRUE(ExtensionList::UpToDate(factory));

  Rows withoutHtm = factory;
  withoutHtm[0] = ".other";  // ".htm" is still found inside ".html"
  EXPECT_TRUE(ExtensionList::UpToDate(withoutHtm));

  Rows noDotJpg = factory;
  noDotJpg[22] = "jpgx";  // ".jpg" is looked for without its dot
  EXPECT_TRUE(ExtensionList::UpToDate(noDotJpg));

  Rows withoutCss = factory;
  // Replacing row 19 makes the list out of date, because no other factory row contains that text.
  withoutCss[19] = ".other";
  EXPECT_FALSE(ExtensionList::UpToDate(withoutCss));

  // One row fewer fails even though every remaining factory text is still present.
  factory.pop_back();
  EXPECT_FALSE(ExtensionList::UpToDate(factory));
}

}  // namespace
