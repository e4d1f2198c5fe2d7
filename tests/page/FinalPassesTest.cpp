// The last passes over a separated page and the fixes after its blocks are
// back, each a table of texts.
#include "PageSite.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "page/FinalPasses.h"
#include "page/RecombinedPageFixes.h"

#include <string>

namespace {

using namespace OptimizeModule;
using PageTesting::PageSite;

struct TextCase {
  const char* name;
  std::string text, result;
};

using FinalPasses = PageSite;

TEST_F(FinalPasses, CompactFinalBlanksWithAndWithoutCsp) {
  const std::string b25(25, ' '), b51(51, ' ');
  const TextCase cases[] = {
      {"two blanks", "a  b", "a b"},
      {"a thousand blanks", "a" + std::string(1000, ' ') + "b", "a b"},
      {"25 blanks", "a" + b25 + "b", "a b"},
      {"one blank between tags stays", "<b> <i>", "<b> <i>"},
      {"returns between inline tags beside blanks", "<b>\r <i>x</i> \r <i>", "<b> <i>x</i> <i>"},
      {"returns beside blanks next to blocks", "<p>\r <i>x</i> \r <div>", "<p><i>x</i><div>"},
      {"div ends and starts alike", "</div> <div></DIV> <DIV></div> <DIV>", "</div><div></DIV><DIV></div> <DIV>"},
      {"a value's blank run stays", "<i title=\"a  \">  x", "<i title=\"a  \"> x"},
      {"a value's blank after a tag stays", "<i title=\"/div> <div\">  x", "<i title=\"/div> <div\"> x"},
      {"a value's line break stays", "<i title=\"<b>\r <i>\">  x", "<i title=\"<b>\r <i>\"> x"},
      {"a value's single blanks go along", "<i title=\" a b\">  x", "<i title=\" a b\"> x"},
      {"csp: blanks beside a block go", "<csp:x><p>  <i>a  b", "<csp:x><p><i>a  b"},
      {"csp: blanks between inline tags stay", "<csp:x><b>x</b>  <i>a", "<csp:x><b>x</b>  <i>a"},
      {"csp: more than 50 stay", "<CSP:x>" + b51 + "<i>", "<CSP:x>" + b51 + "<i>"},
      {"csp: before a placeholder", "<csp:x> <^7@q3cderst3", "<csp:x><^7@q3cderst3"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(CompactFinalBlanks(c.text, {}), c.result) << c.name;
  EXPECT_EQ(Status(), "Removing waste white space");

  Prefs().RemoveSpace.SetValue(false);
  Main().CurrentProcessString.SetText("");
  EXPECT_EQ(CompactFinalBlanks("a  b", {}), "a  b");
  EXPECT_EQ(Status(), "");
}

TEST_F(FinalPasses, RemoveEmptyTagPairsUnlessAScriptMayFillThem) {
  PrepareHandling::ScriptTagsBalanced = false;
  const TextCase cases[] = {
      {"any letter case", "a<b></B>b", "ab"},
      {"a blank inside", "<b> </b>", "<b> </b>"},
      {"once", "<b><b></b></b>", "<b></b>"},
      {"an empty paragraph, whose margins show", "a<P></p><p></p>b", "a<P></p><p></p>b"},
      {"an opening script left in the page", "<b></b><script>", "<b></b><script>"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(RemoveEmptyTagPairs(c.text), c.result) << c.name;

  PrepareHandling::ScriptTagsBalanced = true;
  EXPECT_EQ(RemoveEmptyTagPairs("<b></b>"), "<b></b>");
  PrepareHandling::ScriptTagsBalanced = false;
  Prefs().RemoveRedundantTags.SetValue(false);
  EXPECT_EQ(RemoveEmptyTagPairs("<b></b>"), "<b></b>");
}

using RecombinedPage = PageSite;

TEST_F(RecombinedPage, IsMendedAndTidied) {
  const std::string nbsp = "\xC2\xA0";
  const struct {
    const char* name;
    std::string pageName, text, result;
  } cases[] = {
      {"implode", "a.php", "<?php echo implode($a) \r?>", "<?php echo implode($a) ?>"},
      {"no implode", "a.php", "<?php echo $a \r?>", "<?php echo $a \r?>"},
      {"implode in capitals", "a.php", "<?PHP ECHO IMPLODE($a) \r?>", "<?PHP ECHO IMPLODE($a) \r?>"},
      {"NOOP tags", "a.html", "<noop>a</NoOp>", "a"},
      {"a line of one blank", "a.html", "a\r \rb\r  \rc", "a\rb\r  \rc"},
      {"two leading CRs", "a.html", "\r\rab", "ab"},
      {"three leading CRs", "a.html", "\r\r\rab", "\rab"},
      {"object and param", "a.html", "<p><OBJECT><param></param></OBJECT>",
       "<p>\r<OBJECT>\r<param>\r</param>\r</OBJECT>"},
      {"object in mixed case", "a.html", "<p><Object>", "<p><Object>"},
      {"object in a JSP page", "a.jsp", "<p><OBJECT>", "<p><OBJECT>"},
      {"object in an ASP.NET page", "a.aspx", "<p><OBJECT>", "<p><OBJECT>"},
      {"object inside a script", "a.html", "<script>w('<p><object>')</script><p><object>",
       "<script>w('<p><object>')</script><p>\r<object>"},
      {"only a stretch that holds a row changes", "a.html", "<p><b><style>p{}</style><p><param>",
       "<p><b><style>p{}</style><p>\r<param>"},
      {"a template's blank lines stay, its script's go", "a.html", "<script>a=`x\r\ry`\r\rb</script>\r\rc",
       "<script>a=`x\r\ry`\rb</script>\rc"},
      {"a value's blank lines stay", "a.html", "<i title=\"a\r\rb\">\r\rx", "<i title=\"a\r\rb\">\rx"},
      {"pre keeps its lines", "a.html", "<pre>a\r\r\rb\r \r</pre>\r\r\r", "<pre>a\r\r\rb\r \r</pre>\r\r"},
      {"bumper", "a.html", "class=\"bumper\">" + nbsp + "</div><div>class=\"bumper\">" + nbsp + "</div><div>",
       "class=\"bumper\">" + nbsp + "</div> <div>class=\"bumper\">" + nbsp + "</div><div>"},
      {"bumper with an entity", "a.html", "class=\"bumper\">&nbsp;</div><div>", "class=\"bumper\">&nbsp;</div><div>"},
      {"nav_layer", "a.html", "id=\"nav_layer\"><div style=x>id=\"nav_layer\"><div style",
       "id=\"nav_layer\"> <div style=x>id=\"nav_layer\"><div style"},
  };
  for (const auto& c : cases) {
    GlobalThings::PageName = c.pageName;
    EXPECT_EQ(FixRecombinedPage(c.text), c.result) << c.name;
  }
  Prefs().RemoveCommentsJS.SetValue(false);
  GlobalThings::PageName = "a.php";
  EXPECT_EQ(FixRecombinedPage("#\r#\rx"), "#\r#\rx");
}

}  // namespace
