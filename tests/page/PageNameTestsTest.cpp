#include "page/PageNameTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GlobalThings.h"

namespace OptimizeModule {
namespace {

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
      {"a.tpl.bak", {NamePart::TPL}},
      {".cf", {NamePart::CF}},
      {"page.asp.PHP", {NamePart::ASP, NamePart::PHP}},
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

TEST(PageNameEnds, InAColdFusionExtensionOnlyAtTheEnd) {
  for (const char* name : {"a.cfm", "A.CFML", "lib/Cart.cfc"}) EXPECT_TRUE(EndsInColdFusionExtension(name)) << name;
  for (const char* name : {"a.html", "a.cfm.bak", "a.cf", "a.cfg", "cfm"})
    EXPECT_FALSE(EndsInColdFusionExtension(name)) << name;
}

TEST(PageNameEnds, InACodeExtensionOrInOneAndATemplates) {
  for (const char* name : {"a.js", "A.CSS", "x.vbs", "editor.js.tpl", "style.CSS.TPL"})
    EXPECT_TRUE(EndsInCodeExtension(name)) << name;
  for (const char* name : {"a.jsp", "a.json", "a.js.bak", "a.tpl", "a.tpl.css.tpl.html", "a.php.tpl"})
    EXPECT_FALSE(EndsInCodeExtension(name)) << name;
}

}  // namespace
}  // namespace OptimizeModule
