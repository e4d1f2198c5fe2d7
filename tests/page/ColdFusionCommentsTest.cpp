// A ColdFusion page's comments: hidden whole behind stand-ins while the
// passes run, nesting counted, and given back byte for byte; on the page
// road each goes whole or comes out as it went in.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "page/ColdFusionComments.h"
#include "page/PagePasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OptimizeModule::HideColdFusionComments;
using OptimizeModule::RestoreColdFusionComments;

// The stand-in of the comment of that number, up to its "--->".
std::string StandIn(int number) {
  return std::string(OptimizeModule::kColdFusionStandInStart) + std::to_string(number);
}

TEST(ColdFusionComments, EachOutermostOneIsHiddenAndComesBack) {
  const struct {
    const char* name;
    std::string text, hidden;
    std::vector<std::string> insides;
  } cases[] = {
      {"none", "<p>a</p> ---> <!-- b -->", "<p>a</p> ---> <!-- b -->", {}},
      {"nested",
       "a<!--- b <!--- c <!-- d --> ---> e --->f",
       "a" + StandIn(0) + "--->f",
       {" b <!--- c <!-- d --> ---> e "}},
      {"two", "<!--- a ---> <!--- b --->", StandIn(0) + "---> " + StandIn(1) + "--->", {" a ", " b "}},
      {"a closer that begins in the opener is none", "<!---->x---> y", StandIn(0) + "---> y", {"->x"}},
      {"the shortest", "<!------>y", StandIn(0) + "--->y", {""}},
      {"not closed: to the end", "a <!--- b <!--- c ---> d", "a " + StandIn(0), {" b <!--- c ---> d"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> insides;
    const std::string hidden = HideColdFusionComments(c.text, insides);
    EXPECT_EQ(hidden, c.hidden) << c.name;
    EXPECT_EQ(insides, c.insides) << c.name;
    EXPECT_EQ(RestoreColdFusionComments(hidden, insides), c.text) << c.name;
  }
}

TEST(ColdFusionComments, OnlyAWholeStandInOfAHiddenCommentTellsItsInside) {
  const std::vector<std::string> insides = {" a "};
  EXPECT_EQ(OptimizeModule::HiddenColdFusionComment(StandIn(0) + "--->", insides), &insides[0]);
  for (const std::string& other :
       {StandIn(0), StandIn(0) + "---> ", StandIn(1) + "--->", std::string("<!-- a -->"), std::string("<!---0--->")})
    EXPECT_EQ(OptimizeModule::HiddenColdFusionComment(other, insides), nullptr) << other;
  // A stand-in of no hidden comment is left as it stands.
  EXPECT_EQ(RestoreColdFusionComments(StandIn(1) + "--->" + StandIn(0) + "--->", insides),
            StandIn(1) + "---><!--- a --->");
}

using ColdFusionPages = PageTesting::PageSite;

// The page of the report: the section switched off stays off, and the
// passes before the comment pass (the first pass's line break before a
// script tag and its blank after "//", block separation) never see its
// inside.
TEST_F(ColdFusionPages, ASwitchedOffSectionGoesWhole) {
  const std::string page =
      "<html>\r<body>\r<!---  <section class=\"old-cart\">\r  <!-- / Cart header-->\r  <h2>Old cart</h2>\r"
      "  <script>\r  var a = 1; //\told\r  </script> <script src=\"old.js\"></script>\r"
      "  <!--- <button>Remove all</button> --->\r</section> --->\r"
      "<section class=\"cart\"><p>x</p></section>\r</body>\r</html>\r";
  const std::string optimized = OptimizeModule::OptimizePageText(page, "cart.cfm");
  EXPECT_FALSE(GlobalThings::isCorrupt);
  EXPECT_EQ(optimized.find("old"), std::string::npos) << optimized;
  EXPECT_EQ(optimized.find("-->"), std::string::npos) << optimized;
  EXPECT_NE(optimized.find("<section class=\"cart\"><p>x</p></section>"), std::string::npos) << optimized;
}

// A comment the table keeps comes out byte for byte through every pass of
// the page road, the optional ones too, its line ends and the control
// characters the passes mark with included; a script tag left open or
// closed twice in it is no block of the page.
TEST_F(ColdFusionPages, AKeptCommentKeepsEveryByte) {
  Prefs().QualifyURLS.SetValue(true);
  Prefs().ReplaceAmp.SetValue(true);
  Prefs().EncodeEmail.SetValue(true);
  const std::string comment =
      "<!--- <cfoutput>#name#</cfoutput>\r\n\t<script type=\"text/javascript\">\r\n\tvar  x = \"a  b\"; //\tnote\r\n"
      "\t</script> <script src=\"a.js\"></script>\r\n <pre>  a  </pre>  <p>  b  </p>\r\n"
      "\t<a href=\"http://h.example\">jo@ab.de</a> <a href=\"p.cfm?a=1&b=2\">x</a>\x0b\r\n\r\n\r\n"
      " <!--- <!-- old --> <style>p  {  color : red }</style> --->\r\n</script>\r\n--->";
  AddFile("page.cfm", "<html>\r\n<body>\r\n" + comment +
                          "\r\n<p>  c  </p>\r\n<script>\r\nvar  y = 1;\r\n</script>\r\n</body>\r\n</html>\r\n");
  Optimize("page.cfm");
  const std::string optimized = TestSupport::ReadFile(DuplicatePath("page.cfm"));
  EXPECT_NE(optimized.find(comment), std::string::npos) << optimized;
  EXPECT_NE(optimized.find("<p> c </p>"), std::string::npos) << optimized;
}

TEST_F(ColdFusionPages, StayAsWrittenWhereNoCommentGoes) {
  const std::string comment = "<!--- a  <script>\r\tx();\r</script> --->";
  const struct {
    const char* name;
    std::string page;
    bool removeComments;
    std::string kept;
    bool damaged;
  } cases[] = {
      {"with the comment switch off", "<p>a</p> " + comment + " <p>b</p>\r", false, comment, false},
      // The server takes it out of the script; here it is the script's text.
      {"in a script", "<script>\rf();\r<!--- </script> <p>old</p> --->\rg();\r</script>\r", true,
       "<!--- </script> <p>old</p> --->", false},
      // Block protection flags the page: it is written as read with its
      // white space compacted, but for the comment's.
      {"on a damaged page", "<p>\t\t<b>  <i>x</i>\r " + comment + "\r\r\r\r<pre></pre></pre>\r", true, comment, true},
  };
  for (const auto& c : cases) {
    Prefs().RemoveCommentsHTML.SetValue(c.removeComments);
    const std::string optimized = OptimizeModule::OptimizePageText(c.page, "page.cfm");
    EXPECT_NE(optimized.find(c.kept), std::string::npos) << c.name << ": " << optimized;
    EXPECT_EQ(GlobalThings::isCorrupt, c.damaged) << c.name;
  }
}

}  // namespace
