// The text of the elements a browser shows as written (pre, textarea,
// title, xmp, listing) comes out of the page road byte for byte: where
// their stand-ins go, and what whole pages keep at the factory settings
// and with every optional pass but URL qualification on.
#include "PageSite.h"
#include "core/GlobalThings.h"
#include "page/PagePasses.h"
#include "page/ShownAsWrittenText.h"

#include <array>
#include <cctype>
#include <string>

namespace {

using namespace OptimizeModule;

// A change that shows which bytes it was handed: it writes them in
// capitals, so an inside behind a stand-in keeps its small letters.
std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(ShownAsWrittenText, HidesTheInsidesAsABrowserAndAServerReadThePage) {
  const struct {
    const char* what;
    const char* name;
    std::string text, changed;
  } cases[] = {
      {"a title's comment is its text", "a.html", "<title>a <!-- b --></title>c", "<TITLE>a <!-- b --></TITLE>C"},
      {"every kind, any letter case", "a.html",
       "<pre>a</pre><TEXTAREA x=y>b</TEXTAREA><xmp>c</xmp><Listing>d</listing>",
       "<PRE>a</PRE><TEXTAREA X=Y>b</TEXTAREA><XMP>c</XMP><LISTING>d</LISTING>"},
      {"a > in a value of the opening tag", "a.html", "<title lang=\"a>b\">c\td</title>",
       "<TITLE LANG=\"A>B\">c\td</TITLE>"},
      {"an element in a title is the title's text", "a.html", "<title><xmp>a</title>b</xmp>",
       "<TITLE><xmp>a</TITLE>B</XMP>"},
      {"never closed: to the end", "a.html", "a<xmp>b</p>", "A<XMP>b</p>"},
      {"a longer tag name", "a.html", "<prefix>a</pre>", "<PREFIX>A</PRE>"},
      {"a longer closing tag name ends nothing", "a.html", "<xmp>a</xmps>b</xmp>c", "<XMP>a</xmps>b</XMP>C"},
      {"in a comment", "a.html", "<!-- <title> -->a</title>", "<!-- <TITLE> -->A</TITLE>"},
      {"a title's plain words need no stand-in", "a.html", "<title>a b</title><title> c</title>",
       "<TITLE>A B</TITLE><TITLE> c</TITLE>"},
      {"a script tag in a value opens nothing", "a.html",
       "<b onclick=\"w('<script>')\">a</b><title>c <!-- d --></title>",
       "<B ONCLICK=\"W('<SCRIPT>')\">A</B><TITLE>c <!-- d --></TITLE>"},
      {"in a value", "a.html", "<b title=\"<pre>\">a</b>", "<B TITLE=\"<PRE>\">A</B>"},
      {"in a script's string", "a.html", "<script>w('<title>')</script>a</title>",
       "<SCRIPT>W('<TITLE>')</SCRIPT>A</TITLE>"},
      {"in a style sheet's comment", "a.html", "<style>/* <xmp> */</style>a</xmp>",
       "<STYLE>/* <XMP> */</STYLE>A</XMP>"},
      {"after a title whose text opens a comment", "a.html", "<title><!--</title><xmp>a</xmp>",
       "<TITLE><!--</TITLE><XMP>a</XMP>"},
      {"a page's own \"<?\" opens no PHP code", "a.html", "<xmp>TT<?list</xmp><xmp>a  ?></xmp>b",
       "<XMP>TT<?list</XMP><XMP>a  ?></XMP>B"},
      {"in PHP code", "a.php", "<?php echo '<title>'; ?>a</title>", "<?PHP ECHO '<TITLE>'; ?>A</TITLE>"},
      {"PHP code in a title", "a.php", "<title><?php echo 'a'; ?></title>", "<TITLE><?php echo 'a'; ?></TITLE>"},
      {"in a string of ASP code", "a.asp", "<% w \"<title>\" %>a</title>", "<% W \"<TITLE>\" %>A</TITLE>"},
      {"the page's own escape byte", "a.html", "\x01<title>a\x01</title>b", "\x01<TITLE>a\x01</TITLE>B"},
      {"a script file holds no page", "a.js", "x = '<title>a</title>'", "X = '<TITLE>A</TITLE>'"},
  };
  for (const auto& c : cases) {
    GlobalThings::PageName = c.name;
    EXPECT_EQ(ChangeOutsideShownText(c.text, Capitals), c.changed) << c.what;
  }
}

// A change that drops a stand-in would give the insides after it to the
// wrong elements: the page comes back as it was given.
TEST(ShownAsWrittenText, APageWhoseChangeLostAStandInComesBackAsGiven) {
  GlobalThings::PageName = "a.html";
  const std::string page = "<!-- a --!><title>b\tc</title>--><pre>c</pre>";
  const auto dropFirstComment = [](std::string text) { return text.erase(0, text.find("-->") + 3); };
  EXPECT_EQ(ChangeOutsideShownText(page, dropFirstComment), page);
  EXPECT_EQ(ChangeOutsideShownText(page, [](std::string) { return std::string(); }), "");
}

class ShownAsWrittenPages : public PageTesting::PageSite {
 protected:
  // The page optimized at the factory settings and with every optional
  // pass but URL qualification on.
  std::array<std::string, 2> Optimized(const std::string& page, const std::string& name) {
    std::array<std::string, 2> outputs;
    outputs[0] = OptimizePageText(page, name);
    SwitchOnEveryOptionalPass();
    Prefs().QualifyURLS.SetValue(false);
    outputs[1] = OptimizePageText(page, name);
    return outputs;
  }
};

// What each element holds is its text: a comment in a title or an xmp, the
// tags written in a title, the blanks, TABs, line ends and entities of
// them all, a script tag or PHP code in them.
TEST_F(ShownAsWrittenPages, KeepTheirTextByteForByte) {
  const struct {
    const char* what;
    const char* name;
    std::string shown;
  } cases[] = {
      {"a comment in a title", "results.html", "<title>Results - <!-- NAME --> test page</title>"},
      {"a comment in a PHP page's title", "grid.php", "<title><?php echo \"Grid\"; ?> - <!-- NAME --></title>"},
      {"tags in a title", "tags.html",
       "<title>Line <br> break, <a href=\"x.html\">, </hr> and <div style=\"color: red\"></title>"},
      {"tags in a PHP page's title", "tags.php",
       "<title>Line <br> break, </hr> and <div style=\"color: red\"></title>"},
      {"an xmp", "sample.html", "<xmp>  a   b\r\n\r\n\r\n\t<!-- c -->  <b>x</b>  &amp; mail@example.com\r\n</xmp>"},
      {"a listing", "listing.html", "<listing>  a    b\r\n\r\n\r\n\t c\r\n</listing>"},
      {"a script tag in a title", "script.html", "<title>Put a <script> tag  here</title>"},
      {"an SVG's title", "chart.html", "<svg><title>Sales  by <!-- q --> quarter</title></svg>"},
      {"an xmp and a pre in a PHP page", "sample.php",
       "<xmp>  a\t\tb <!-- c --></xmp><pre>  d\t\te <!-- f -->\r\n\r\n</pre>"},
  };
  for (const auto& c : cases) {
    const std::string page = "<html><head><meta charset=\"utf-8\"> <!-- head -->\r\n" + c.shown +
                             "\r\n</head>\r\n<body>\r\n<p>a  b</p>\r\n</body></html>\r\n";
    for (const std::string& optimized : Optimized(page, c.name)) {
      EXPECT_NE(optimized.find(c.shown), std::string::npos) << c.what << ": " << optimized;
      EXPECT_EQ(optimized.find("<!-- head -->"), std::string::npos) << c.what << ": " << optimized;
    }
  }
}

// The blanks around "=" go only where the ColdFusion server reads them: in
// its own tags, never in the page's text or another tag's values.
TEST_F(ShownAsWrittenPages, AColdFusionPageKeepsTheEqualsSignsOfItsText) {
  const std::string page =
      "<html><body>\r\n<cfset a = \"1\">\r\n<CFIF b  =  \"2\"><code>name = \"value\"</code></cfif>\r\n"
      "<p title='c = \"d\"'>e = \"f\"</p>\r\n</body></html>\r\n";
  for (const std::string& optimized : Optimized(page, "page.cfm")) {
    for (const char* kept : {"<code>name = \"value\"</code>", "title='c = \"d\"'", "e = \"f\""})
      EXPECT_NE(optimized.find(kept), std::string::npos) << kept << ": " << optimized;
    for (const char* squeezed : {"<cfset a=\"1\">", "<CFIF b=\"2\">"})
      EXPECT_NE(optimized.find(squeezed), std::string::npos) << squeezed << ": " << optimized;
  }
}

}  // namespace
