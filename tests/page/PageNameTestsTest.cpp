#include "page/PageNameTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GlobalThings.h"

namespace OptimizeModule {
namespace {

// Each row names the page, then asks; the name changes from row to row as
// it does from file to file of a run.
TEST(PageNameHolds, FindsAPartAnywhereInTheCurrentNameIgnoringCase) {
  const struct {
    const char* name;
    std::string pageName, part;
    bool holds;
  } cases[] = {
      {"at the end", "index.php", ".php", true},
      {"another name's part", "style.css", ".php", false},
      {"letter case", "SCRIPT.JS", ".js", true},
      {"inside the name", "data.json", ".js", true},
      {"in the middle of a folder's name", "a.tpl.bak", ".tpl", true},
      {"an empty part", "index.html", "", false},
      {"a part longer than the name", ".cf", ".cfm", false},
      {"a Latin-1 letter in other case", "caf\xC3\x89.html", "caf\xC3\xA9", true},
      {"a continuation byte without its lead byte", "caf\xC3\x89.html", "\xA9", true},
      {"a part's lone continuation byte keeps its case", "caf\xC3\xA9.html", "\x89", false},
      {"the same name again", "caf\xC3\xA9.html", ".HTML", true},
  };
  for (const auto& c : cases) {
    GlobalThings::PageName = c.pageName;
    EXPECT_EQ(PageNameHolds(c.part), c.holds) << c.name;
  }
  GlobalThings::PageName.clear();
}

// The answers for the parts every page is asked about are worked out once
// per name, so they must follow the name when it changes.
TEST(PageNameHolds, AnswersForTheUsualPartsFollowTheCurrentName) {
  const struct {
    std::string pageName;
    std::vector<NamePart> holds;
  } cases[] = {
      {"INDEX.PHP", {NamePart::PHP}},
      {"data.json", {NamePart::JS}},
      {"page.cfm", {NamePart::CF}},
      {"Info.plist", {NamePart::PLIST}},
      {"a.tpl.css", {NamePart::TPL, NamePart::CSS}},
      {"index.html", {}},
      {"", {}},
      {"x.VBS", {NamePart::VBS}},
  };
  const NamePart all[] = {NamePart::JS,  NamePart::VBS, NamePart::CSS, NamePart::PHP, NamePart::ASP,  NamePart::LAS,
                          NamePart::TPL, NamePart::SPM, NamePart::CF,  NamePart::XML, NamePart::PLIST};
  for (const auto& c : cases) {
    GlobalThings::PageName = c.pageName;
    for (const NamePart part : all) {
      const bool expected = std::find(c.holds.begin(), c.holds.end(), part) != c.holds.end();
      EXPECT_EQ(PageNameHolds(part), expected) << c.pageName << " part " << static_cast<int>(part);
    }
    EXPECT_EQ(PageNameIsCode(), c.pageName == "data.json" || c.pageName == "a.tpl.css" || c.pageName == "x.VBS")
        << c.pageName;
  }
  GlobalThings::PageName.clear();
}

}  // namespace
}  // namespace OptimizeModule
