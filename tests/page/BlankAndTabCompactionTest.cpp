// Blank run compaction and tab removal: run lengths, ColdFusion pages, the
// two tab modes in the page and in the stores, and the steps' gates and
// status texts.
#include "PassStepSite.h"
#include "optimizers/PrepareHandling.h"
#include "page/BlankRunCompaction.h"
#include "page/TabRemoval.h"

#include <string>

namespace OptimizeModule {
namespace {

std::string Blanks(std::size_t count) { return std::string(count, ' '); }
std::string Tabs(std::size_t count) { return std::string(count, '\t'); }

TEST(CompactBlankRuns, EveryRunOfBlanksBecomesOne) {
  for (std::size_t length : {1, 2, 3, 24, 25, 48, 49, 50, 120})
    EXPECT_EQ(CompactBlankRuns("a" + Blanks(length) + "b" + Blanks(length), false), "a b ") << length;
  EXPECT_EQ(CompactBlankRuns("", false), "");
  EXPECT_EQ(CompactBlankRuns(Blanks(7), true), " ");
}

// The server reads the blanks around the "=" of its own tags only: in the
// page's text or another tag's value they are what the reader sees.
TEST(CompactBlankRuns, ColdFusionPagesLoseTheBlanksBeforeAQuotedValueInTheirTags) {
  const struct {
    const char* name;
    std::string text;
    bool coldFusion;
    std::string expected;
  } cases[] = {
      {"both blanks", "<cfset a = \"x\">", true, "<cfset a=\"x\">"},
      {"blank after", "<cfset a= \"x\">", true, "<cfset a=\"x\">"},
      {"blank before only", "<cfset a =\"x\">", true, "<cfset a =\"x\">"},
      {"no quote", "<cfset a = x>", true, "<cfset a = x>"},
      {"two blanks squeezed first", "<cfset a  =   \"x\">", true, "<cfset a=\"x\">"},
      {"another page", "<input a = \"x\">", false, "<input a = \"x\">"},
      {"any letter case", "<CFIF x = \"y\">", true, "<CFIF x=\"y\">"},
      {"a tag that is not the server's", "<input a = \"x\">", true, "<input a = \"x\">"},
      {"shown text", "<code>name = \"value\"</code>", true, "<code>name = \"value\"</code>"},
      {"another tag's value", "<a title='b = \"c\"'>", true, "<a title='b = \"c\"'>"},
      {"the tag's own value that holds one", "<cfset a = 'b = \"c\"'>", true, "<cfset a = 'b = \"c\"'>"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompactBlankRuns(c.text, c.coldFusion), c.expected) << c.name;
}

TEST(DeletePageTabs, ATabBetweenTwoVisibleBytesBecomesABlank) {
  const struct {
    const char* name;
    std::string text, expected;
  } cases[] = {
      {"between words", "word\tword", "word word"},
      {"a run between words", "word\t\t\tword", "word word"},
      {"after a comma", "x,\ty", "x, y"},
      {"between tags", "<td>\t<td>", "<td> <td>"},
      {"inside a tag", "<td\tclass=x>", "<td class=x>"},
      {"at a line end", "word\t\r<p>", "word\r<p>"},
      {"at a line start", "\r\t\tword", "\rword"},
      {"beside a blank", "a \tb\t c", "a b c"},
      {"at the ends", "\tab\t", "ab"},
      {"only tabs", Tabs(5), ""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DeletePageTabs(c.text), c.expected) << c.name;
}

TEST(SqueezeTabRuns, TenRoundsOfHalving) {
  for (const auto& [length, left] : {std::pair<std::size_t, std::size_t>{1, 1}, {2, 1}, {3, 1}, {1024, 1}, {1025, 2}})
    EXPECT_EQ(SqueezeTabRuns("a" + Tabs(length) + "b"), "a" + Tabs(left) + "b") << length;
}

class BlankAndTabSteps : public PageTesting::PassStepSite {
 protected:
  PageCall Call(const std::string& name, bool separated, std::int64_t size = 10) {
    PrepareHandling::appStr = "applet\tcode";
    PrepareHandling::styStr = "border:1px\tsolid;\t\t\tcolor:red";
    PrepareHandling::serStr = "a\t=\tb";
    PrepareHandling::objStr = "<param\tname=x>";
    PrepareHandling::scrStr = "var\tx";
    PrepareHandling::preStr = "a\tb";
    return PassStepSite::Call(name, separated, size);
  }
};

TEST_F(BlankAndTabSteps, AllTabsGoFromThePageAndFourStores) {
  const PageCall call = Call("page.html", true);
  EXPECT_EQ(RunTabRemoval("<p>a\tb</p>\t", call), "<p>a b</p>");
  EXPECT_EQ(Status(), "Removing all tabs");
  EXPECT_EQ(PrepareHandling::appStr, "applet code");
  EXPECT_EQ(PrepareHandling::styStr, "border:1px solid;color:red");
  EXPECT_EQ(PrepareHandling::serStr, "a=b");
  EXPECT_EQ(PrepareHandling::objStr, "<param name=x>");
  EXPECT_EQ(PrepareHandling::scrStr, "var\tx");
  EXPECT_EQ(PrepareHandling::preStr, "a\tb");
}

TEST_F(BlankAndTabSteps, ATextNotCutIntoBlocksLosesItsTabsAsCode) {
  const PageCall call = Call("app.js", false);
  EXPECT_EQ(RunTabRemoval("a\t=\tb;\tvar\tx", call), "a=b;var x");
}

TEST_F(BlankAndTabSteps, OnlyWasteTabsSqueezesRunsEverywhere) {
  Prefs().WasteTabs.SetValue(true);
  const PageCall call = Call("page.html", true, 150001);
  EXPECT_EQ(RunTabRemoval("a" + Tabs(3) + "b\tc", call), "a\tb\tc");
  EXPECT_EQ(Status(), "Removing waste tabs");
  EXPECT_FALSE(Main().ProgressWheel1.Visible());
  EXPECT_EQ(PrepareHandling::styStr, "border:1px\tsolid;\tcolor:red");
}

TEST_F(BlankAndTabSteps, TheCspPageKeepsItsRunsButLosesItsTabs) {
  const std::string page = "<CSP:IF a>  x\t\ty</csp:if>";
  const PageCall call = Call("page.html", true);
  EXPECT_EQ(RunTabRemoval(RunBlankRunCompaction(page, call), call), "<CSP:IF a>  x y</csp:if>");
}

TEST_F(BlankAndTabSteps, BlankCompactionOnSeparatedPagesOnlyAndByName) {
  const std::string text = "<cfset a  = \"b\">";
  PageCall call = Call("page.CFM", false);
  EXPECT_EQ(RunBlankRunCompaction(text, call), text);
  EXPECT_EQ(Status(), "");
  call = Call("page.CFM", true);
  EXPECT_EQ(RunBlankRunCompaction(text, call), "<cfset a=\"b\">");
  EXPECT_EQ(Status(), "Removing waste white space");
  call = Call("page.html", true);
  EXPECT_EQ(RunBlankRunCompaction(text, call), "<cfset a = \"b\">");
}

TEST_F(BlankAndTabSteps, RemoveSpaceOffChangesNothing) {
  Prefs().RemoveSpace.SetValue(false);
  const PageCall call = Call("page.html", true, 200000);
  const std::string text = "a   b\t\tc";
  EXPECT_EQ(RunTabRemoval(RunBlankRunCompaction(text, call), call), text);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(PrepareHandling::styStr, "border:1px\tsolid;\t\t\tcolor:red");
}

TEST_F(BlankAndTabSteps, LongFormAbove150000Bytes) {
  for (std::int64_t size : {150000, 150001}) {
    const std::string wait = size > 150000 ? " - please wait" : "";
    const PageCall call = Call("page.html", true, size);
    RunBlankRunCompaction("x", call);
    EXPECT_EQ(Status(), "Removing waste white space" + wait);
    RunTabRemoval("x", call);
    EXPECT_EQ(Status(), "Removing all tabs" + wait);
    EXPECT_EQ(Main().ProgressWheel1.Visible(), size > 150000);
  }
}

}  // namespace
}  // namespace OptimizeModule
