// The delimiter spacing pass that runs first over every text file.
#include "core/GlobalThings.h"
#include "page/DelimiterSpacing.h"
#include "page/ShownAsWrittenText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row runs the first pass under a file name, because the extension changes what happens. A
// page name such as .html or .php puts a CR before a script tag. A .js or .jsp name keeps a blank
// there, yet still turns a TAB or a preceding tag into a CR. Only all-lower or all-upper "script"
// is matched, so "<Script>" changes nothing.
TEST(DelimiterSpacing, Table) {
  // what labels a failing row, name is the page name the pass is given, input is the text fed to
  // it, and expected is the exact result.
  struct Case {
    const char* what;
    std::string name;
    std::string input;
    std::string expected;
  };
  // Example: "a ?> \rb ?> c" becomes "a ?>\rb ?> c". A blank after "?>" is dropped only when a CR
  // follows it. An XML declaration's closer loses that blank, while a PHP block's closer keeps it.
  const Case cases[] = {
      {"PHP opener and TAB", "a.php", "<?php\techo 1;", "<?php\recho 1;"},
      {"PHP opener in capitals, blank and CR", "a.php", "<?PHP \recho 1;", "<?php\recho 1;"},
      {"closer and blank at a line end only", "a.php", "a ?> \rb ?> c", "a ?>\rb ?> c"},
      {"comment markers and TAB", "a.php", "//\tx #\ty", "// x # y"},
      {"ASP closer and blank at a line end", "a.asp", "<% x %> \r", "<% x %>\r"},
      {"TAB before a script tag", "a.html", "a\t<script>b\t<SCRIPT>", "a\r<script>b\r<SCRIPT>"},
      {"mixed-case tag keeps what stands before", "a.html", "a\t<Script> <Script>", "a\t<Script> <Script>"},
      {"blank before a script tag in a page", "a.html", "a <script> <SCRIPT>", "a\r<script>\r<SCRIPT>"},
      {"blank before a script tag in a .js name", "a.js", "a <script> <SCRIPT>", "a <script> <SCRIPT>"},
      {"blank kept in a .jsp name too", "a.jsp", "a <script>", "a <script>"},
      {"TAB before a script tag in a .js name", "a.js", "a\t<script>", "a\r<script>"},
      {"tag before a script tag", "a.js", "<b><script><i><SCRIPT>", "<b>\r<script><i>\r<SCRIPT>"},
      {"comment TAB turned blank, then a break", "a.html", "//\t<script>", "//\r<script>"},
      {"comment TAB turned blank in a .js name", "a.js", "//\t<script>", "// <script>"},
      {"a script file's comments keep their tags on their lines", "a.js",
       "a; // see <b><script>\t<script>\r/* <b><script> */<b><script>",
       "a; // see <b><script>\t<script>\r/* <b><script> */<b>\r<script>"},
      {"a VBScript file's comment keeps its tags", "a.vbs", "x = \"a\" ' see <b><script>\ry",
       "x = \"a\" ' see <b><script>\ry"},
      {"a script file named only by its extension", ".js", "//\t<b><script>", "// <b><script>"},
      {"a style sheet's comment keeps its tags", "a.css", "/*\t<b><script> */", "/*\t<b><script> */"},
      {"PHP comments keep their tags, the TAB behind the marker turned blank", "a.php",
       "<?php\r#\t<b><script>\r//\tx<b><script>\r?>", "<?php\r# <b><script>\r// x<b><script>\r?>"},
      {"text beginning with a script tag", "a.html", "<script>x</script>", "\r<script>x</script>"},
      {"text beginning <SCRIPT holding a later <script", "a.html", "<SCRIPT>x</SCRIPT>\r<script>",
       "\r<SCRIPT>x</SCRIPT>\r\r<script>"},
      {"text beginning <Script", "a.html", "<Script>x\r<SCRIPT>", "<Script>x\r\r<SCRIPT>"},
      {"var and TAB in a .js name", "data.json", "var\tx", "var x"},
      {"var and TAB in a page", "a.html", "var\tx", "var\tx"},
      {"a JSON file's strings are data", "data.json", "{\"a\": \"var\tx //\ty <script>\"}",
       "{\"a\": \"var\tx //\ty <script>\"}"},
      {"characters 11 and 12 stay", "a.html",
       "a\x0B"
       "b\x0C"
       "c\x0B\x0C",
       "a\x0B"
       "b\x0C"
       "c\x0B\x0C"},
      {"pre keeps TABs after comment markers", "a.html", "<pre>//\tx #\ty</pre>//\tz", "<pre>//\tx #\ty</pre>// z"},
      {"pre keeps what stands before a script tag", "a.html", "<pre>a <script>b</script>\t<SCRIPT></pre>",
       "<pre>a <script>b</script>\t<SCRIPT></pre>"},
      {"textarea keeps a script tag behind a tag", "a.html", "<textarea><b><script></textarea>",
       "<textarea><b><script></textarea>"},
      {"pre in capitals keeps a PHP closer and blank", "a.php", "<PRE>?> \r</PRE>?> \r", "<PRE>?> \r</PRE>?>\r"},
      {"a script tag right behind a pre element", "a.html", "<pre>x</pre><script>", "<pre>x</pre>\r<script>"},
      {"a text area's tag in a script's comment opens none", "a.html", "<script>// <textarea>\r</script><p><script>",
       "\r<script>// <textarea>\r</script><p>\r<script>"},
      {"a text area's tag in an HTML comment opens none", "a.html", "<!-- <TEXTAREA> --><p><script>",
       "<!-- <TEXTAREA> --><p>\r<script>"},
      {"a text beginning with pre", "a.html", "<pre><script></pre>", "<pre><script></pre>"},
      {"a tag that only begins like pre keeps nothing", "a.html", "<prefix>//\tx", "<prefix>// x"},
      // PHP swallows the line end right after its "?>": the blank before it
      // is what the block's output is followed by.
      {"a PHP block's closer keeps its blank", "a.php", "<?php echo 1 ?> \rb<?= 2 ?> \rc<? 3 ?> \r",
       "<?php echo 1 ?> \rb<?= 2 ?> \rc<? 3 ?> \r"},
      {"an XML declaration's closer loses it", "a.php", "<?xml version=\"1.0\"?> \r<p>",
       "<?xml version=\"1.0\"?>\r<p>"},
      // An attribute value is data: no tag is read and no row writes there.
      {"a script tag in a handler's string", "a.html", "<p onclick=\"alert('Put a <script> tag here')\">x <script>",
       "<p onclick=\"alert('Put a <script> tag here')\">x\r<script>"},
      {"a script tag in a value over lines, single-quoted", "a.php", "<p title='a\r\t<SCRIPT>'>",
       "<p title='a\r\t<SCRIPT>'>"},
      {"rows' texts in values", "a.html", "<a title=\"//\tx #\ty\" data-x=\"?> \r%> \r\">//\tz",
       "<a title=\"//\tx #\ty\" data-x=\"?> \r%> \r\">// z"},
      {"a value never closed", "a.html", "<a title=\"x <script>", "<a title=\"x <script>"},
      {"text between quotes is no value", "a.html", "<p>\"a <script>\"</p>", "<p>\"a\r<script>\"</p>"},
      // A style element's strings are data; its comments are not.
      {"a script tag in a style element's string", "a.html",
       "<style>.a::after{content: \"avoid <script> tags\"}</style> <script>",
       "<style>.a::after{content: \"avoid <script> tags\"}</style>\r<script>"},
      {"a TAB after slashes in a style element's string", "a.php", "<style>a{background:url(\"//\tx\")}</style>",
       "<style>a{background:url(\"//\tx\")}</style>"},
      // Block separation cuts the scripts that an HTML comment holds, as
      // it cuts those that a conditional comment holds for old browsers.
      {"a script in an HTML comment", "a.html", "<!-- <script src=x.js></script> -->",
       "<!--\r<script src=x.js></script> -->"},
      {"nothing to do", "a.html", "plain <p>text</p>", "plain <p>text</p>"},
      {"empty text", "a.html", "", ""},
  };
  // The first pass as the page road runs it: the text of pre and textarea
  // elements waits behind stand-ins meanwhile.
  for (const Case& c : cases) {
    // The global page name is set to the row's name before each run, so no row sees the name of
    // the row before it.
    GlobalThings::PageName = c.name;
    // The lambda takes the text by value and moves it into PrepareCodeDelimiters with the row's
    // name. This lets ChangeOutsideShownText hand it the text that lies outside pre and textarea
    // elements.
    const auto firstPass = [&c](std::string text) {
      return OptimizeModule::PrepareCodeDelimiters(std::move(text), c.name);
    };
    // The pre rows check the split. "<pre>//\tx #\ty</pre>//\tz" changes only the trailing
    // "//\tz", to "// z". A pre or textarea tag that appears inside a comment or a script opens no
    // such element.
    EXPECT_EQ(OptimizeModule::ChangeOutsideShownText(c.input, firstPass), c.expected) << c.what;
  }
}

}  // namespace
