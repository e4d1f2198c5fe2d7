// URL qualification and ampersands in URLs: what each makes of a text, and
// their gates as pipeline steps.
#include "PageSite.h"
#include "page/AmpersandsInURLs.h"
#include "page/URLQualification.h"
#include "platform/text/Fields.h"

#include <gtest/gtest.h>

namespace OptimizeModule {
namespace {

struct Case {
  const char* name;
  std::string text;
  std::string expected;
};

TEST(URLQualification, BareHostsInQuotesGetTheirSlash) {
  const Case cases[] = {
      {"double quotes", R"(<a href="http://example.com">)", R"(<a href="http://example.com/">)"},
      {"single quotes", "<a href='http://example.com'>", "<a href='http://example.com/'>"},
      {"capitals", R"("HTTP://WWW.EXAMPLE.COM")", R"("HTTP://WWW.EXAMPLE.COM/")"},
      {"any letter scheme", R"("gopher://a-b.example")", R"("gopher://a-b.example/")"},
      {"a path", R"("http://example.com/a")", R"("http://example.com/a")"},
      {"a port", R"("http://example.com:8080")", R"("http://example.com:8080")"},
      {"a user", R"("ftp://me@example.com")", R"("ftp://me@example.com")"},
      {"a query", R"("http://example.com?q=1")", R"("http://example.com?q=1")"},
      {"an underscore", R"("http://my_host.example")", R"("http://my_host.example")"},
      {"a slash already", R"("http://example.com/")", R"("http://example.com/")"},
      {"double then single quote", R"("http://example.com')", R"("http://example.com')"},
      {"single then double quote", R"('http://example.com")", R"('http://example.com")"},
      {"no quotes", "<a href=http://example.com>", "<a href=http://example.com>"},
      {"only ssl.", R"("https://ssl.")", R"("https://ssl.")"},
      {"only www. in capitals", "'http://WWW.'", "'http://WWW.'"},
      {"ssl. going on", R"("https://ssl.example")", R"("https://ssl.example/")"},
      {"www. going on", "'http://www.example.com'", "'http://www.example.com/'"},
      {"several, an excluded one between",
       R"(<a href="http://a.example">x</a> "http://www." <a href='http://b.example'>)",
       R"(<a href="http://a.example/">x</a> "http://www." <a href='http://b.example/'>)"},
      {"a closing quote that another value follows", R"("http://a.example""http://b.example")",
       R"("http://a.example/""http://b.example/")"},
      {"a script string", R"(var u = "http://example.com" + "/p";)", R"(var u = "http://example.com/" + "/p";)"},
      {"an unterminated quote", R"(<a href="http://example.com)", R"(<a href="http://example.com)"},
      {"invalid UTF-8 around", "\xff\"http://example.com\"\xc3", "\xff\"http://example.com/\"\xc3"},
  };
  for (const Case& c : cases) EXPECT_EQ(QualifyURLs(c.text), c.expected) << c.name;
}

// "&amp;" in front of a query's "name=", in a value of at most 149 bytes
// counted from the ":" of "://".
const std::string kQuery = "://example.com/?a=1&amp;b=2&c=";
const std::string kCleanedQuery = "://example.com/?a=1&b=2&c=";

std::string QueryValue(std::size_t length) { return kQuery + std::string(length - kQuery.size(), 'x'); }

TEST(AmpersandsInURLs, QueryAmpersandsInShortQuotedValues) {
  const std::string cleaned149 = kCleanedQuery + std::string(149 - kQuery.size(), 'x');
  const Case cases[] = {
      {"two in a short value", R"(<a href="http://ex.com/?a=1&amp;b=2&amp;c=3">)",
       R"(<a href="http://ex.com/?a=1&b=2&c=3">)"},
      {"149 bytes", "<a href=\"http" + QueryValue(149) + "\">", "<a href=\"http" + cleaned149 + "\">"},
      {"150 bytes", "<a href=\"http" + QueryValue(150) + "\">", "<a href=\"http" + QueryValue(150) + "\">"},
      {"the scheme does not count", "\"" + std::string(300, 's') + QueryValue(149) + "\"",
       "\"" + std::string(300, 's') + cleaned149 + "\""},
      {"capitals", R"("http://ex.com/?a=1&AMP;b=2")", R"("http://ex.com/?a=1&b=2")"},
      {"&amp;amp; stays, a literal &amp; in the query", R"("http://ex.com/?a=&amp;amp;b=2")",
       R"("http://ex.com/?a=&amp;amp;b=2")"},
      {"google in the value", R"("http://www.Google.com/?a=1&amp;b=2")", R"("http://www.Google.com/?a=1&amp;b=2")"},
      {"single quotes after a line end", "<a href='http://ex.com/?a=1&amp;b=2'>\r<p class=\"x\">",
       "<a href='http://ex.com/?a=1&b=2'>\r<p class=\"x\">"},
      {"unquoted, closed by >", "<a href=http://ex.com/?a=1&amp;b=2>x</a> \"",
       "<a href=http://ex.com/?a=1&amp;b=2>x</a> \""},
      {"unquoted, a later attribute's quote first", "<a href=http://ex.com/?a=1&amp;b=2 title=\"t\">",
       "<a href=http://ex.com/?a=1&b=2 title=\"t\">"},
      {"outside URLs", R"(<p>Tom &amp; Jerry</p><a href="page.htm?a=1&amp;b=2">)",
       R"(<p>Tom &amp; Jerry</p><a href="page.htm?a=1&amp;b=2">)"},
      {"a URL inside a query", R"("http://ex.com/?u=http://b.com/?x=1&amp;y=2&amp;z=3")",
       R"("http://ex.com/?u=http://b.com/?x=1&y=2&z=3")"},
      {"a character reference after it stays", R"("http://ex.com/?a=1&amp;copy;")",
       R"("http://ex.com/?a=1&amp;copy;")"},
      {"a numeric reference after it stays", R"("http://ex.com/?a=&amp;#38;")", R"("http://ex.com/?a=&amp;#38;")"},
      {"at the value's end", R"("http://ex.com/?a=1&amp;")", R"("http://ex.com/?a=1&amp;")"},
      {"a name without =", R"("http://ex.com/?a=1&amp;b")", R"("http://ex.com/?a=1&amp;b")"},
      {"no quote after ://", "x=1&amp;b=2 http://ex.com/?a=1&amp;b=2", "x=1&amp;b=2 http://ex.com/?a=1&amp;b=2"},
      {":// at the end", "\"a=1&amp;b=2\" ://", "\"a=1&amp;b=2\" ://"},
      {"an unterminated quote", "<a href=\"http://ex.com/?a=1&amp;b=2", "<a href=\"http://ex.com/?a=1&amp;b=2"},
      {"invalid UTF-8 in the value", "\"http://ex.com/\xff?a=1&amp;b=2\xc3\"", "\"http://ex.com/\xff?a=1&b=2\xc3\""},
  };
  for (const Case& c : cases) {
    const std::string result = ReplaceAmpInURLs(c.text);
    EXPECT_EQ(result, c.expected) << c.name;
    EXPECT_EQ(result.find('\x0b'), std::string::npos) << c.name;
    EXPECT_EQ(Platform::CountFields(result, "://"), Platform::CountFields(c.text, "://")) << c.name;
  }
}

class URLPassSteps : public PageTesting::PageSite {
 protected:
  PageCall Call() {
    Main().CurrentProcessString.SetText("");
    return PageCall{.sourceSize = 10};
  }
};

TEST_F(URLPassSteps, QualificationRunsWhenSwitchedOnAndNoGoogleIsMentioned) {
  const std::string text = R"(<a href="http://example.com">)";
  PageCall call = Call();
  EXPECT_EQ(RunURLQualification(text, call), text);
  EXPECT_EQ(Status(), "");

  Prefs().QualifyURLS.SetValue(true);
  EXPECT_EQ(RunURLQualification(text, call), R"(<a href="http://example.com/">)");
  EXPECT_EQ(Status(), "Qualifying URLs");
  for (const std::string google : {"<!-- GOOGLE -->", "<a href=\"http://googlesyndication.example/x\">"}) {
    call = Call();
    EXPECT_EQ(RunURLQualification(text + google, call), text + google);
    EXPECT_EQ(Status(), "") << google;
  }
}

TEST_F(URLPassSteps, AmpersandsRunWhenSwitchedOnAndShowNoStatus) {
  const std::string text = R"(<a href="http://ex.com/?a=1&amp;b=2">)";
  Call();
  EXPECT_EQ(RunAmpersandReplacement(text), text);
  Prefs().ReplaceAmp.SetValue(true);
  EXPECT_EQ(RunAmpersandReplacement(text), R"(<a href="http://ex.com/?a=1&b=2">)");
  EXPECT_EQ(Status(), "");
}

// Preformatted text is shown as written: neither pass changes a byte of a
// pre or textarea element, while the same value beside it is changed.
TEST_F(URLPassSteps, PreformattedTextKeepsItsURLsAsWritten) {
  Prefs().QualifyURLS.SetValue(true);
  Prefs().ReplaceAmp.SetValue(true);
  const std::string link = R"(<a href="http://example.com/?a=1&amp;b=2"> "http://example.com")";
  const std::string passed = R"(<a href="http://example.com/?a=1&b=2"> "http://example.com/")";
  for (const std::string element : {"pre", "PRE", "textarea"}) {
    const std::string shown = "<" + element + ">" + link + "</" + element + ">";
    PageCall call = Call();
    EXPECT_EQ(RunAmpersandReplacement(RunURLQualification(link + shown + link, call)), passed + shown + passed)
        << element;
  }
}

// Only in an attribute value is "&" before "name=" no reference: in text
// "&copy=2" would show as "©=2".
TEST_F(URLPassSteps, AmpersandsGoInAttributeValuesOnly) {
  Prefs().ReplaceAmp.SetValue(true);
  const Case cases[] = {
      {"text before a later quote", R"(<p>http://ex.com/?a=1&amp;copy=2 <a href="b.htm">)",
       R"(<p>http://ex.com/?a=1&amp;copy=2 <a href="b.htm">)"},
      {"pre", "<pre>http://ex.com/?a=1&amp;copy=2 \"</pre>", "<pre>http://ex.com/?a=1&amp;copy=2 \"</pre>"},
      {"a link in pre", R"(<pre><a href="http://ex.com/?a=1&amp;b=2">)",
       R"(<pre><a href="http://ex.com/?a=1&amp;b=2">)"},
      {"textarea", R"(<textarea><a href="http://ex.com/?a=1&amp;b=2"></textarea>)",
       R"(<textarea><a href="http://ex.com/?a=1&amp;b=2"></textarea>)"},
      {"script", R"(<script>u = '<a href="http://ex.com/?a=1&amp;b=2">';</script>)",
       R"(<script>u = '<a href="http://ex.com/?a=1&amp;b=2">';</script>)"},
      {"a single-quoted value up to its own quote", R"(<a href='http://ex.com/?a=1&amp;b=2' title="x&amp;y=1">)",
       R"(<a href='http://ex.com/?a=1&b=2' title="x&amp;y=1">)"},
      {"a comment", R"(<!-- http://ex.com/?a=1&amp;b=2 " -->)", R"(<!-- http://ex.com/?a=1&amp;b=2 " -->)"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunAmpersandReplacement(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace OptimizeModule
