// Which texts are cut as pages, and what a page that cannot be cut safely
// still gets: the white-space compaction of its text as read.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "page/BlockSeparation.h"

#include <string>

namespace {

using namespace OptimizeModule;
using PageTesting::PageSite;
using TestSupport::ReadFile;

// "<HTML" whose last byte is byte `last` of a script's text.
std::string HtmlMarkerEndingAt(std::size_t last) { return std::string(last - 5, 'x') + "<HTML>"; }

TEST(PageKind, IsTestedByNameAndThenByMarkers) {
  const struct {
    std::string name, text;
    bool separable;
  } cases[] = {
      {"index.html", "no markers at all", true},
      {"page.phtml", "", true},
      // A PHP file's markup is a page, its blocks set apart.
      {"page.php", "<html>", true},
      {"page.php3", "", true},
      {"old.php.html", "<html>", true},
      {"page.jsp", HtmlMarkerEndingAt(3000), true},
      {"page.jsp", HtmlMarkerEndingAt(3001), false},
      {"page.jsp", "x<HtMl", true},
      {"page.aspx", "<p>x</p>", false},
      {"page.jsp", "<p>x</p>", false},
      {"page.aspx", "<table></table>\r", true},
      {"style.css.txt", "a</DIV>\rb", true},
      {"style.css.txt", "a</div>\r", true},
      {"style.css.txt", "a</DIV><p>", false},
      {"style.css.txt", "a</span>\r", true},
      // A script or a style sheet by its name is code, whatever its text.
      {"editor.js", "var page = '<html><body></body></html>';", false},
      {"EDITOR.JS", "x<HtMl", false},
      {"menu.vbs", "<html>", false},
      {"style.css", "a</DIV>\rb", false},
      {"data.json", "<html>", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSeparablePage(c.name, c.text), c.separable) << c.name << " " << c.text;
}

using DamagedPage = PageSite;

TEST_F(DamagedPage, LosesWasteWhiteSpaceOutsidePreAndTextarea) {
  const std::string blanks20(20, ' '), blanks60(60, ' ');
  const struct {
    const char* name;
    std::string text, compacted;
  } cases[] = {
      {"five tabs", "a\t\t\t\t\tb", "a\tb"},
      {"four returns", "a\r\r\r\rb", "a\rb"},
      {"a tab ending a line", "a\t\rb", "a\rb"},
      {"20 blanks before a tag", "a" + blanks20 + "<b>", "a <b>"},
      {"60 blanks before a tag", "a" + blanks60 + "<b>", "a <b>"},
      {"20 blanks before a word", "a" + blanks20 + "b", "a" + blanks20 + "b"},
      {"CR LF lines keep their empty lines", "a\r\n\r\n\r\nb\t\r\n", "a\r\n\r\n\r\nb\r\n"},
      {"pre and textarea stay as written",
       "<pre>\t\t\r\r" + blanks20 + "<b></pre>" + blanks20 + "<textarea>\t\t</textarea>\r\r",
       "<pre>\t\t\r\r" + blanks20 + "<b></pre> <textarea>\t\t</textarea>\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompactDamagedPage(c.text, {}), c.compacted) << c.name;
  EXPECT_EQ(Status(), "Removing waste white space");
}

TEST_F(DamagedPage, IsWrittenAsReadWithoutWasteWhiteSpaceRemoval) {
  Prefs().RemoveSpace.SetValue(false);
  Main().CurrentProcessString.SetText("");
  EXPECT_EQ(CompactDamagedPage("a\t\t\r\r  <b>", {}), "a\t\t\r\r  <b>");
  EXPECT_EQ(Status(), "");
}

TEST_F(DamagedPage, IsWrittenAsReadWithItsOwnLineEndsAndWhiteSpaceCompacted) {
  // Block protection takes a script opening right behind "<!--" for the
  // trace of a broken earlier run.
  const std::string page =
      "<html>\r\n<script type=\"text/javascript\"><!--<script type=x>\t\t</script>\r\n"
      "<p>" +
      std::string(30, ' ') + "<b>x</b></p>\r\n";
  AddFile("a.html", page);
  Optimize("a.html");
  EXPECT_EQ(ReadFile(DuplicatePath("a.html")),
            "<html>\r\n<script type=\"text/javascript\"><!--<script type=x>\t</script>\r\n<p> <b>x</b></p>\r\n");
  EXPECT_TRUE(GlobalThings::isCorrupt);
  EXPECT_TRUE(isSeparated);
}

TEST_F(DamagedPage, AScriptFileThatIsNotCutLeavesSeparationOff) {
  AddFile("a.js", "var a = 1;\r\n");
  Optimize("a.js");
  EXPECT_FALSE(isSeparated);
  // Squeezed whole as a script file.
  EXPECT_EQ(ReadFile(DuplicatePath("a.js")), "var a=1;");
}

TEST(ObjectStore, LosesTheBlanksAroundEqualsSignsOneScanEach) {
  PrepareHandling::objStr = "a = b  =c=  d";
  SqueezeObjectStore();
  EXPECT_EQ(PrepareHandling::objStr, "a=b =c= d");
  PrepareHandling::objStr.clear();
}

}  // namespace
