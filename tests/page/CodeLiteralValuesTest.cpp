// What code says as data comes out of the page optimizer as it went in:
// no page pass, comment pass or squeezer changes a string, template or
// regular expression of a page's script, of a script, style-sheet or PHP
// file, or a string of a page's PHP, ASP, JSP, ColdFusion or Lasso code. A PHP block without "?>" is code to the end of
// its file, and no page pass reads a PHP file's code as markup. PHP files of our own print the same with php-cli before
// and after.
#include "PageSite.h"
#include "PhpCli.h"
#include "TestFiles.h"
#include "platform/text/Strings.h"

namespace {

using PageTesting::PageSite;
using TestSupport::ReadFile;

struct LiteralCase {
  const char* what;
  const char* file;
  std::string source;
  std::string literal;  // as written in the source, kept in the output
};

const LiteralCase kCases[] = {
    {"HTML comments in a string of a block without \"?>\"", "patterns.php",
     "<?php\n$p = '<!-- wp:paragraph --><p>x</p><!-- /wp:paragraph -->';\necho $p;\n",
     "'<!-- wp:paragraph --><p>x</p><!-- /wp:paragraph -->'"},
    {"HTML comments in a string of a closed block", "closed.php",
     "<?php\n$p = '<!-- wp:paragraph --><p>x</p><!-- /wp:paragraph -->';\necho $p;\n?>\n<p>x</p>\n",
     "'<!-- wp:paragraph --><p>x</p><!-- /wp:paragraph -->'"},
    {"blanks in a PHP string", "blanks.php", "<?php\n$s = 'a   b  {  c';\necho $s;\n", "'a   b  {  c'"},
    {"blank lines in a heredoc", "heredoc.php", "<?php\n$s = <<<EOT\none\n\n\ntwo\nEOT;\necho $s;\n", "one\n\n\ntwo\n"},
    {"a TAB in a PHP string", "tab.php", "<?php\n$s = \"a\tb\";\necho $s;\n", "\"a\tb\""},
    {"a TAB in a script's string", "tab.js", "var s = \"a\tb\";\nf(s);\n", "\"a\tb\""},
    {"a TAB in a script's regular expression", "regex.js", "var r = /a\tb/;\nf(r);\n", "/a\tb/"},
    {"a TAB in a style sheet's string", "tab.css", "p::before { content: \"a\tb\"; }\n", "\"a\tb\""},
    {"blank lines in a script file's template", "template.js", "var s = `one\n\n\ntwo`;\nf(s);\n", "`one\n\n\ntwo`"},
    {"blank lines in a page script's template", "template.html",
     "<html><body><script>\nvar s = `one\n\n \ntwo`;\nf(s);\n</script></body></html>\n", "`one\n\n \ntwo`"},
    {"blanks before \"<script\" in a string of a page cut unsafely", "damaged.html",
     "<html><body><script>\nvar s = \"a   <script>\";\nf(s);\n</script></body></html>\n", "\"a   <script>\""},
    {"slashes in a page script's template", "slashes.html",
     "<html><body><script>\nvar s = `a // Formed: ${x}`;\nf(s);\n</script></body></html>\n", "`a // Formed: ${x}`"},
    {"a TAB after slashes in a page script's string", "tab-slashes.html",
     "<html><body><script>\nvar s = \"a//\tb\";\nf(s);\n</script></body></html>\n", "\"a//\tb\""},
    {"a script tag in a page script's string", "write.html",
     "<html><body><script>\ndocument.write(\"<p><script src=a.js><\\/script>\");\n</script></body></html>\n",
     "\"<p><script src=a.js><\\/script>\""},
    {"a text area's opening in a page script's string", "textarea-opening.html",
     "<html><body><script>\nvar text = escape( \"<TEXTAREA\" );\ntext += '</TEXTAREA>';\n</script></body></html>\n",
     "\"<TEXTAREA\""},
    {"a text area's closing in a page script's string", "textarea-closing.html",
     "<html><body><script>\nvar text = escape( \"<TEXTAREA\" );\ntext += '</TEXTAREA>';\n</script></body></html>\n",
     "'</TEXTAREA>'"},
    {"a string after a text area's tags in a script of a damaged page", "textarea-damaged.html",
     "<html><body><p>x</p>\n  <script>// fills the <textarea name=\"a\"> below\nvar c = '</TEXTAREA>';\n"
     "var s = \"<p>a  <b>b</b></p>\";\n</script>\n<p>y</p> <Script type=\"text/x-custom\">z</Script></body></html>\n",
     "\"<p>a  <b>b</b></p>\""},
    {"a script tag in a script file's string", "write.js", "document.write(\"<p><script src=a.js><\\/script>\");\n",
     "\"<p><script src=a.js><\\/script>\""},
    {"a script tag in a PHP string", "link.php",
     "<?php\n$a = '<a href=\"%1$s\">%2$s</a><script type=\"text/javascript\">x()</script>';\necho $a;\n?>\n<p>x</p>\n",
     "'<a href=\"%1$s\">%2$s</a><script type=\"text/javascript\">x()</script>'"},
    {"a script tag in a PHP string of a page", "php-string.html",
     "<html><body><p><?php echo '<p><script>x  =  1;</script>  a'; ?></p></body></html>\n",
     "'<p><script>x  =  1;</script>  a'"},
    // The next script after a line comment that runs up to "</script>".
    {"a string after a script hidden in an HTML comment", "hidden.html",
     "<html><body><script type=\"text/javascript\"><!--\nvar a=1;\n//--></script>\n"
     "<script type=\"text/javascript\">var b = \"a  b {c} {d}, e\";</script></body></html>\n",
     "\"a  b {c} {d}, e\""},
    {"a template after a line comment", "after-comment.html",
     "<html><body><script>var a=1//x</script>\n<script>var t=`{a} {b}, c`;</script></body></html>\n", "`{a} {b}, c`"},
    {"a string after the end of a CDATA wrapper", "cdata.html",
     "<html><body><script>//<![CDATA[\nvar a=1;\n//]]></script>\n"
     "<script>var f = \"{MMMM} {d}, {yyyy} as of {h}:{mm} {a}\";</script></body></html>\n",
     "\"{MMMM} {d}, {yyyy} as of {h}:{mm} {a}\""},
    {"a string after a copyright notice", "notice.html",
     "<html><body><script>var a = 1; // (c) Apple Inc</script><script>var b = \"a {b}, c\";</script></body></html>\n",
     "\"a {b}, c\""},
    {"a script tag's value over several lines", "config.html",
     "<html><head><script src=\"dojo.js\" data-dojo-config=\"async: true,\n\t\tcats: 'dojo-config-dogs'\">"
     "</script></head><body></body></html>\n",
     "data-dojo-config=\"async: true,\n\t\tcats: 'dojo-config-dogs'\""},
    {"a string of a PHP block after a line comment", "blocks.html",
     "<html><body><p><?php echo 1; // x ?><?php echo \"a  {b} c\"; ?></p></body></html>\n", "\"a  {b} c\""},
    // The strings of ASP and JSP code: what the server writes.
    {"a style end tag in a VBScript string", "css.asp",
     "<HTML>\r\n<BODY>\r\n<%\r\nstrCss = \"<style>\"\r\nstrCss = strCss & \"</style>\"\r\n%>\r\n</BODY>\r\n</HTML>\r\n",
     "strCss = strCss & \"</style>\"\r\n"},
    {"a style element in a VBScript string of a page in capitals", "write.asp",
     "<HTML><BODY>\r\n<% Response.Write(\"<style>\" & s & \"</style>\") %>\r\n</BODY></HTML>\r\n",
     "Response.Write(\"<style>\" & s & \"</style>\")"},
    {"a script element in a VBScript string", "script.asp",
     "<html><body>\r\n<% x = \"a  <script src=x.js></script>\" %>\r\n</body></html>\r\n",
     "\"a  <script src=x.js></script>\""},
    {"a text area in a VBScript string", "textarea.asp",
     "<HTML><BODY>\r\n<% t = \"<textarea>  b  </textarea>\" %>\r\n<P>x</P></BODY></HTML>\r\n",
     "\"<textarea>  b  </textarea>\""},
    {"a backslash escapes nothing in VBScript", "path.asp",
     "<html><body>\r\n<% a = \"C:\\\" : b = \"x  <style>  y\" : c = \"</style>\" %>\r\n</body></html>\r\n",
     "\"x  <style>  y\" : c = \"</style>\""},
    {"\"%>\" in a VBScript string", "percent.asp", "<html><body>\r\n<% s = \"a %> b  =  c\" %>\r\n</body></html>\r\n",
     "\"a %> b  =  c\""},
    {"TABs and slashes in a VBScript string of an included file", "include.asp",
     "<% x = \"a  \tb //\tc\"\r\ny = \"<style>  d  </style>\" %>\r\n<p>x</p>\r\n", "\"a  \tb //\tc\""},
    {"a JScript string", "jscript.asp",
     "<%@ Language=JScript %>\r\n<html><body>\r\n<% var s = 'a  <style>  b'; var t = \"</style>\"; "
     "%>\r\n</body></html>\r\n",
     "'a  <style>  b'; var t = \"</style>\""},
    {"a VBScript string in a page script", "in-script.asp",
     "<html><body>\r\n<script>\r\nvar a = \"<%= Replace(x, \"  =  \", \"=\") %>\";\r\n</script>\r\n</body></html>\r\n",
     "Replace(x, \"  =  \", \"=\")"},
    {"a VBScript string on a page cut unsafely", "damaged.asp",
     "<html><body>\r\n</pre><% s = \"a   <b>\t\tc\" %>\r\n</body></html>\r\n", "\"a   <b>\t\tc\""},
    {"a link in a VBScript string", "link.asp",
     "<html><body>\r\n<% s = \"<a href=\"\"http://example.com\"\">x</a><a href=\"\"/?a=1&amp;b=2\"\">y</a>\" "
     "%>\r\n</body></html>\r\n",
     "\"<a href=\"\"http://example.com\"\">x</a><a href=\"\"/?a=1&amp;b=2\"\">y</a>\""},
    {"a pre element in a Java string of a page cut unsafely", "damaged.jsp",
     "<html><body>\n</pre>\n<% out.println(\"<pre>\"); String s = \"<p>  b  <i>\"; %>\n</body></html>\n",
     "\"<p>  b  <i>\""},
    {"a style element in a Java string", "page.jsp",
     "<html><body>\n<% String s = \"<style>  a  </style>\"; %>\n<p>x</p>\n</body></html>\n",
     "\"<style>  a  </style>\""},
    {"a script tag in a Java string of an included file", "include.jsp",
     "<% String s = \"a  \t<script>  b\"; %>\n<p>x</p>\n", "\"a  \t<script>  b\""},
    // ColdFusion: the strings of its tags, cfscript and "#...#" expressions.
    {"a style element in a string of a ColdFusion tag", "tag.cfm",
     "<html><body>\n<cfset s = \"a  <style>  b\">\n<cfset t = \"</style>\">\n<p>x</p></body></html>\n",
     "\"a  <style>  b\""},
    {"blanks in a string of an output expression", "output.cfm",
     "<html><body>\n<cfoutput><p>#DateFormat(now(), \"dd  mm\")#</p></cfoutput>\n</body></html>\n", "\"dd  mm\""},
    {"an expression's string in a cfscript string", "script.cfm",
     "<html><body>\n<cfscript>\n  z = \"#foo(\"a  =  b\")#\";\n  y = \"a  //\tb\";\n</cfscript>\n</body></html>\n",
     "\"#foo(\"a  =  b\")#\""},
    {"a TAB after slashes in a cfscript string", "slashes.cfm",
     "<html><body>\n<cfscript>\n  y = \"a  //\tb\";\n</cfscript>\n</body></html>\n", "\"a  //\tb\""},
    {"an address in a string of a ColdFusion tag", "mail.cfm",
     "<html><body>\n<cfmail to=\"jo.smith@example.com\" from=\"#from#\" subject=\"a  b\">x</cfmail>\n</body></html>\n",
     "\"jo.smith@example.com\""},
    // Lasso: the strings of a LassoScript file, of "<?lasso" blocks and of
    // the square-bracket code of a page whose name holds ".las".
    {"Lasso code across lines in a string of a LassoScript file", "thumbs.lasso",
     "<?LassoScript\nvar('thumb' = \"\n[var('fn' = 'a')]\n[var('body' = 'b')] \n\");\nvar('n' = 1); \n?>\n",
     "\"\n[var('fn' = 'a')]\n[var('body' = 'b')] \n\""},
    {"a semicolon and a blank at a line end in a Lasso string", "mail.lasso",
     "<?lasso\nvar('body' = 'Dear; \nfriend;   \n\n  bye');\n?>\n", "'Dear; \nfriend;   \n\n  bye'"},
    {"an empty line in a string of a Lasso block in a page", "notes.lasso",
     "<html><body>\n<?lasso\nvar('note' = 'first\n\n\nend');\n?>\n<p>x</p>\n</body></html>\n", "'first\n\n\nend'"},
    {"an empty line in a string of a LassoScript block of any page", "notes.html",
     "<html><body>\n<?LassoScript\nlocal(note = 'a')\n#note = 'first\n\n  end';\n?>\n<p>x</p>\n</body></html>\n",
     "'first\n\n  end'"},
    {"a string after a Lasso variable's mark", "vars.lasso",
     "<html><body>\n<?lasso\n  local(msg = 'a')\n  #msg->append(' c  d\t\te')\n?>\n</body></html>\n", "' c  d\t\te'"},
    {"blanks in a string of square-bracket code", "greeting.lasso",
     "<html><body>\n[var: 'greeting' = 'two  spaces']\n<p>[Encode_HTML: 'Sent  to   ops']</p>\n</body></html>\n",
     "'two  spaces']\n<p>[Encode_HTML: 'Sent  to   ops']"},
    {"escaped quotes in a query of square-bracket code", "items.las",
     "<html><body>\n[inline: -sql='SELECT * FROM items WHERE name = \\'a  "
     "b\\'']\n<p>x</p>\n[/inline]\n</body></html>\n",
     "-sql='SELECT * FROM items WHERE name = \\'a  b\\''"},
    {"brackets and TABs in a string of square-bracket code", "brackets.lasso",
     "<html><body>\n<p>[var: 'x' = 'a ] \t\t b [c]  d']   <b>y</b></p>\n</body></html>\n", "'a ] \t\t b [c]  d'"},
    {"a tag in a string of square-bracket code", "tags.lasso",
     "<html><body>\n[var: 's' = '<style type=\"text/css\">  a  { b : c }  ']\n[var: 't' = '</style>']\n<p>x   "
     "y</p>\n</body></html>\n",
     "'<style type=\"text/css\">  a  { b : c }  '"},
    {"an apostrophe in a comment of square-bracket code", "comment.lasso",
     "<html><body>\n[\n// it's a note\nvar('x' = 'a  b')\n]\n<p>x</p>\n</body></html>\n", "'a  b'"},
    // The comment remover ends the code with a line end.
    {"a JSP comment at the end of a page", "comment.jsp",
     "<html><body>\n<p>x</p>\n<%-- note --%>\n</body></html>\n<%-- last note --%>\n", "<%-- last note --%>"},
};

class CodeLiteralValues : public PageSite {
 protected:
  // Every optional pass that can touch code on.
  void TurnOptionalPassesOn() {
    Prefs().RemoveMacromediaComments.SetValue(true);
    Prefs().RemoveCSScomments.SetValue(true);
    Prefs().QualifyURLS.SetValue(true);
    Prefs().ReplaceAmp.SetValue(true);
    Prefs().EncodeEmail.SetValue(true);
  }
  std::string Optimized(const std::string& file, const std::string& source) {
    AddFile(file, source);
    Optimize(file);
    return ReadFile(DuplicatePath(file));
  }
  void ExpectEveryLiteralKept() {
    for (const LiteralCase& c : kCases) {
      const std::string output = Optimized(c.file, c.source);
      EXPECT_NE(output.find(c.literal), std::string::npos) << c.what << ":\n" << output;
    }
  }
};

TEST_F(CodeLiteralValues, AtTheFactorySettings) { ExpectEveryLiteralKept(); }

TEST_F(CodeLiteralValues, WithEveryOptionalPassOn) {
  TurnOptionalPassesOn();
  ExpectEveryLiteralKept();
}

// A script whose string holds a page is no page: read as markup, its lines
// were joined, and a comment line swallowed the function after it.
TEST_F(CodeLiteralValues, AScriptFileHoldingAPageStaysCode) {
  const std::string output = Optimized("editor.js",
                                       "var page = '<html><body>  x  </body></html>';\n// draw the page\n"
                                       "function draw() {\n  return page + ' a  b ';\n}\n");
  const std::size_t function = output.find("function draw()");
  ASSERT_NE(function, std::string::npos) << output;
  const std::size_t lineStart = output.rfind('\n', function);
  EXPECT_EQ(output.find("//", lineStart == std::string::npos ? 0 : lineStart), std::string::npos) << output;
  EXPECT_NE(output.find("' a  b '"), std::string::npos) << output;
  EXPECT_NE(output.find("'<html><body>  x  </body></html>'"), std::string::npos) << output;
}

// Only a page whose name holds ".las" reads square brackets as code, and
// the blanks between its code and its markup are the page's.
TEST_F(CodeLiteralValues, SquareBracketsAreCodeOnlyInALassoPage) {
  const std::string source = "<html><body>\n<p>[x: 'a   b']   <b>y</b></p>\n</body></html>\n";
  EXPECT_NE(Optimized("page.html", source).find("<p>[x: 'a b'] <b>y</b></p>"), std::string::npos);
  EXPECT_NE(Optimized("page.lasso", source).find("<p>[x: 'a   b'] <b>y</b></p>"), std::string::npos);
}

TEST_F(CodeLiteralValues, MarkupOfAPhpFileIsStillOptimized) {
  const std::string output =
      Optimized("page.php", "<p>a</p>  <!-- note -->\n\n<?php echo '<!-- kept -->  '; ?>\n<p>b</p>\n");
  EXPECT_EQ(output.find("note"), std::string::npos) << output;
  EXPECT_NE(output.find("echo '<!-- kept -->  ';"), std::string::npos) << output;
}

// Small PHP programs whose output must not change (those that write a page
// are held to the same page, PhpFileBlocksTest.cpp).
const std::pair<const char*, const char*> kPrograms[] = {
    {"no-closing.php",
     "<?php\n$patterns = array(\n\t'content' => '<!-- wp:paragraph --><p>One   two</p><!-- /wp:paragraph -->',\n"
     "\t'title'   => \"Tab\there\",\n);\nforeach ($patterns as $key => $value) {\n\techo $key, ': ', $value, "
     "\"\\n\";\n}\n"},
    {"heredoc.php",
     "<?php\n// a comment\n$name  =  'x';\n$text = <<<EOT\n  Hello $name,\n\n\n    kept   as   written.  \nEOT;\n"
     "$raw = <<<'RAW'\n  // not a comment\n\n  # nor this\n  RAW;\necho $text, '|', $raw, \"\\n\";\n"},
    {"comment-tags.php",
     "<?php\n// prints <p><script src=\"a.js\"></script><script src=\"b.js\"></script>\n$a = 'x';\n"
     "# <b><script src=\"c.js\"></script>\necho $a, \"\\n\";\n"},
};

class PhpProgramOutput : public CodeLiteralValues {
 protected:
  void ExpectSameOutput() {
    const QString php = PageTesting::PhpCli();
    if (php.isEmpty()) GTEST_SKIP() << "php-cli is missing: scripts/install-deps installs it";
    for (const auto& [file, source] : kPrograms) {
      const std::string output = Optimized(file, source);
      EXPECT_NE(output, source) << file << ": the file is optimized";
      EXPECT_EQ(PageTesting::RunPhp(php, DuplicatePath(file)), PageTesting::RunPhp(php, WebPath(file))) << file;
    }
  }
};

TEST_F(PhpProgramOutput, IsTheSameAtTheFactorySettings) { ExpectSameOutput(); }

TEST_F(PhpProgramOutput, IsTheSameWithEveryOptionalPassOn) {
  TurnOptionalPassesOn();
  ExpectSameOutput();
}

}  // namespace
