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

// name labels a failure, text is the input, and result is the exact expected output.
struct TextCase {
  const char* name;
  std::string text, result;
};

using FinalPasses = PageSite;

// Blank runs of any length shrink to one. CRs mixed with blanks become one blank between inline
// tags and vanish next to p or div tags. A blank between "</div>" and "<div>" goes only when both
// tags have the same letter case. Values, titles and comments stay as written.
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
      {"div tags in a title are its text", "<title>a</div> <div>b</title></div> <div>",
       "<title>a</div> <div>b</title></div><div>"},
      {"a div tag's spelling in a comment", "<!-- </div> <div> -->", "<!-- </div> <div> -->"},
      {"a value's line break stays", "<i title=\"<b>\r <i>\">  x", "<i title=\"<b>\r <i>\"> x"},
      {"a value's single blanks go along", "<i title=\" a b\">  x", "<i title=\" a b\"> x"},
      {"csp: blanks beside a block go", "<csp:x><p>  <i>a  b", "<csp:x><p><i>a  b"},
      {"csp: blanks between inline tags stay", "<csp:x><b>x</b>  <i>a", "<csp:x><b>x</b>  <i>a"},
      {"csp: more than 50 stay", "<CSP:x>" + b51 + "<i>", "<CSP:x>" + b51 + "<i>"},
      {"csp: before a placeholder", "<csp:x> <^7@q3cderst3", "<csp:x><^7@q3cderst3"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(CompactFinalBlanks(c.text, {}), c.result) << c.name;
  // After the table, the pass leaves its progress text in the status.
  EXPECT_EQ(Status(), "Removing waste white space");

  Prefs().RemoveSpace.SetValue(false);
  // The status is cleared first, so the empty status checked below proves that a switched-off pass
  // writes none.
  Main().CurrentProcessString.SetText("");
  EXPECT_EQ(CompactFinalBlanks("a  b", {}), "a  b");
  EXPECT_EQ(Status(), "");
}

TEST_F(FinalPasses, RemoveEmptyTagPairsUnlessAScriptMayFillThem) {
  // The table runs with script tags marked as unbalanced. Only pairs with nothing between them go,
  // matched in any case, and only once: "<b><b></b></b>" leaves "<b></b>". Pairs with a blank
  // inside, pairs with attributes, paragraphs, pairs on a page with an open script, and pairs in
  // titles, values or comments all stay.
  PrepareHandling::ScriptTagsBalanced = false;
  const TextCase cases[] = {
      {"any letter case", "a<b></B>b", "ab"},
      {"a blank inside", "<b> </b>", "<b> </b>"},
      {"once", "<b><b></b></b>", "<b></b>"},
      {"an empty paragraph, whose margins show", "a<P></p><p></p>b", "a<P></p><p></p>b"},
      {"an opening script left in the page", "<b></b><script>", "<b></b><script>"},
      {"a title's text", "<title>Use <b></b> tags</title>", "<title>Use <b></b> tags</title>"},
      {"a value", "<p title=\"<b></b>\">", "<p title=\"<b></b>\">"},
      {"a comment", "<!-- <B></B> -->x<B></b>", "<!-- <B></B> -->x"},
      {"tags with attributes", "<b class=a></b>", "<b class=a></b>"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(RemoveEmptyTagPairs(c.text), c.result) << c.name;

  // With balanced script tags, or with RemoveRedundantTags off, even a bare "<b></b>" stays. The
  // flag is reset between the two checks so each one tests a single switch.
  PrepareHandling::ScriptTagsBalanced = true;
  EXPECT_EQ(RemoveEmptyTagPairs("<b></b>"), "<b></b>");
  PrepareHandling::ScriptTagsBalanced = false;
  Prefs().RemoveRedundantTags.SetValue(false);
  EXPECT_EQ(RemoveEmptyTagPairs("<b></b>"), "<b></b>");
}

using RecombinedPage = PageSite;

// The page name chooses the rows that apply. A CR before "?>" goes only after a lower-case
// "implode". NOOP tags go in any case. A line of exactly one blank goes. Two leading CRs both go,
// and three leave one. Object and param tags in one case get a CR before them, except in .jsp and
// .aspx pages or inside scripts.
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
    // The global page name is set for each row, so the extension-dependent rows see their own page
    // name.
    GlobalThings::PageName = c.pageName;
    EXPECT_EQ(FixRecombinedPage(c.text), c.result) << c.name;
  }
  // With RemoveCommentsJS off, a PHP page's "#" lines come back unchanged.
  Prefs().RemoveCommentsJS.SetValue(false);
  GlobalThings::PageName = "a.php";
  EXPECT_EQ(FixRecombinedPage("#\r#\rx"), "#\r#\rx");
}

// The fixes find their marks in the markup's tags and in server code, where
// they are meant; the same bytes in a title, a value, a text area, a
// preformatted text or a script's string are what the page shows or uses.
TEST_F(RecombinedPage, LeavesTextValuesAndCodeAsWritten) {
  // Each row hides the same bytes the mending looks for inside shown text or code. Only the copy
  // in real markup changes: the last NOOP pair, the first implode, the last object tag and the
  // second bumper.
  const std::string nbsp = "\xC2\xA0";
  const struct {
    const char* name;
    std::string pageName, text, result;
  } cases[] = {
      {"NOOP named in a title, a value, a script and a pre", "a.html",
       "<title>The <NOOP> tag</title><p title=\"<NOOP>\"><script>s='</NOOP>'</script><pre><noop></pre><noop>x</noop>",
       "<title>The <NOOP> tag</title><p title=\"<NOOP>\"><script>s='</NOOP>'</script><pre><noop></pre>x"},
      {"an implode's line end in a pre and a value", "a.html",
       "<?php echo implode($a) \r?><pre>a \r?></pre><i title=\"b \r?>\">",
       "<?php echo implode($a) ?><pre>a \r?></pre><i title=\"b \r?>\">"},
      {"a heredoc's empty line", "a.html", "<?php $x = <<<EOT\ra\r\rb\rEOT;\r?>\r\rc",
       "<?php $x = <<<EOT\ra\r\rb\rEOT;\r?>\rc"},
      {"an ASP block's empty line", "a.asp", "<%\r\rx = 1 %>\r\rc", "<%\r\rx = 1 %>\rc"},
      {"object tags in a pre, a value and a text area", "a.html",
       "<pre><b><object></pre><i title=\"<b><object>\"><textarea>x><param</textarea><b><object>",
       "<pre><b><object></pre><i title=\"<b><object>\"><textarea>x><param</textarea><b>\r<object>"},
      {"a bumper in a script's string", "a.html",
       "<script>s='class=\"bumper\">" + nbsp + "</div><div';</script><p class=\"bumper\">" + nbsp + "</div><div>",
       "<script>s='class=\"bumper\">" + nbsp + "</div><div';</script><p class=\"bumper\">" + nbsp + "</div> <div>"},
      {"a nav_layer in a pre", "a.html", "<pre>id=\"nav_layer\"><div style</pre>",
       "<pre>id=\"nav_layer\"><div style</pre>"},
  };
  for (const auto& c : cases) {
    GlobalThings::PageName = c.pageName;
    // A PHP heredoc and an ASP block keep their empty lines, while the doubled CR after each of
    // them shrinks to one.
    EXPECT_EQ(FixRecombinedPage(c.text), c.result) << c.name;
  }
}

}  // namespace
