// Attribute values are data that a script or a form reads byte for byte:
// where the page's tags hold them, and the markup passes that leave them
// as written.
#include "PassStepSite.h"
#include "RandomTexts.h"
#include "page/AttributeUnquoting.h"
#include "page/BlankRunCompaction.h"
#include "page/EditorTagRemoval.h"
#include "page/EndTagRemoval.h"
#include "page/HTMLCommentRemoval.h"
#include "page/PagePasses.h"
#include "page/ReturnRemoval.h"
#include "page/StyleAttributeSpacing.h"
#include "page/TagReading.h"
#include "page/URLQualification.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace OptimizeModule {
namespace {

// `ValueStretch` gives the offsets of a value between its quotes, with `end` one past the last
// byte.
std::vector<std::string> Values(std::string_view text) {
  std::vector<std::string> values;
  for (const ValueStretch& value : QuotedAttributeValues(text))
    values.emplace_back(text.substr(value.begin, value.end - value.begin));
  return values;
}

TEST(TagReading, QuotedValuesAsABrowserReadsThem) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> values;
  };
  // Only quoted values inside real tags are listed. Unquoted values, a quote glued to a name or
  // inside an unquoted value, and text, comments and declarations give none. A value never closed
  // runs to the end of the text.
  const Case cases[] = {
      {"both quotes", R"(<a href="x.htm" title='say "hi"'>)", {"x.htm", "say \"hi\""}},
      {"blanks around =", "<a href = \"x\"\r\ttitle=\r'y'>", {"x", "y"}},
      {"a > inside a value", R"(<img alt="a > b" src="c">)", {"a > b", "c"}},
      {"an end tag", R"(</p title="x">)", {"x"}},
      {"a quote inside an unquoted value", R"(<a b=c"d" e="f">)", {"f"}},
      {"a quote after a name", R"(<a b"c" d='e'>)", {"e"}},
      {"text is no tag", R"(<p>a="b" 3 < 4 c='d'</p>)", {}},
      {"a comment is no tag", R"(<!-- <a href="x"> --><b class="y">)", {"y"}},
      {"a declaration", R"(<!DOCTYPE html PUBLIC "a"><p id="b">)", {"b"}},
      {"a value never closed", "<p title=\"a\r<b>", {"a\r<b>"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Values(c.text), c.values) << c.name;
}

TEST(TagReading, ChangesGoAroundTheValuesPicked) {
  const std::string text = R"(<p title="a  b" class="c  d">e  f</p>)";
  const auto upper = [](std::string_view stretch) {
    std::string changed(stretch);
    for (char& c : changed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return changed;
  };
  // Values the test accepts are kept as written, and all else goes through the change. Here "a  b"
  // holds an 'a' and stays, while "c  d" and all markup are uppercased.
  EXPECT_EQ(ChangeOutsideAttributeValues(
                text, [](std::string_view value) { return value.find('a') != std::string_view::npos; }, upper),
            R"(<P TITLE="a  b" CLASS="C  D">E  F</P>)");
  // Each value is handed over with its quote character, and the return replaces only the bytes
  // between the quotes. Quote plus value therefore doubles the opening quote.
  EXPECT_EQ(ChangeAttributeValues(text, [](std::string_view value, char quote) { return quote + std::string(value); }),
            R"(<p title=""a  b" class=""c  d">e  f</p>)");
}

// The stretches a change is handed, bracketed, and the values kept between
// them: the splits show where the values were read.
std::string Bracket(std::string_view stretch) { return "[" + std::string(stretch) + "]"; }
// The keep test for the split cases: a value is kept when it holds a 'k'.
bool HoldsK(std::string_view value) { return value.find('k') != std::string_view::npos; }

// The same split built from the values the tag walk reads, one by one.
std::string SplitAtKeptValues(std::string_view text) {
  // The reference split: each kept value is written as it stands, and the stretch since the last
  // kept value is bracketed. The tail is always bracketed, even when empty, as the unclosed case's
  // "[]" shows.
  std::string result;
  std::size_t done = 0;
  for (const ValueStretch& value : QuotedAttributeValues(text)) {
    if (!HoldsK(text.substr(value.begin, value.end - value.begin))) continue;
    result += Bracket(text.substr(done, value.begin - done));
    result += text.substr(value.begin, value.end - value.begin);
    done = value.end;
  }
  return result + Bracket(text.substr(done));
}

// Only the values the tag walk reads are kept: a quoted stretch after an
// "=" in text, in a comment or in another value goes to the change with
// the text around it.
TEST(TagReading, KeptValuesAreTheWalksValuesOnly) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // In every case but the white-space one, the "k" value sits where the walk reads no value: after
  // tag text, inside a comment or inside another value. It therefore falls into the bracketed
  // stretch.
  const Case cases[] = {
      {"no value kept", R"(<a href="x">k</a>)", R"([<a href="x">k</a>])"},
      {"a kept value", R"(<a href="k">x</a>)", R"([<a href="]k[">x</a>])"},
      {"white space after =", "<a href=\r\t 'k'>", "[<a href=\r\t ']k['>]"},
      {"an = in text", R"(<p>a="k"</p>)", R"([<p>a="k"</p>])"},
      {"an = in a comment", R"(<!-- a="k" --><b c="d">)", R"([<!-- a="k" --><b c="d">])"},
      {"an = in another value", R"(<a title='b="k"'>)", R"([<a title=']b="k"['>])"},
      {"a value never closed", "<p title=\"k<b>", "[<p title=\"]k<b>[]"},
  };
  for (const Case& c : cases) {
    // Both the pass and the reference must give the expected split. The random texts below then
    // check that the two agree on mixes of tag pieces.
    EXPECT_EQ(ChangeOutsideAttributeValues(c.text, HoldsK, Bracket), c.expected) << c.name;
    EXPECT_EQ(SplitAtKeptValues(c.text), c.expected) << c.name;
  }
  PageTesting::ExpectSameOnRandomTexts(
      {"<a", "<", ">", "/", "=", " ", "\r", "\"", "'", "k", "x", "<!--", "-->", "<!", "<?"},
      [](std::string text) { return ChangeOutsideAttributeValues(text, HoldsK, Bracket); },
      [](std::string text) { return SplitAtKeptValues(text); }, 64);
}

// The values are asked about a few kilobytes at a time: a kept value far
// into a page, or longer than such a batch, is found as one alone is.
TEST(TagReading, KeptValuesFarIntoALongPage) {
  // Two thousand short values, none holding a 'k' (only "x" and digits).
  std::string manyValues;
  for (int i = 0; i < 2000; ++i) manyValues += R"(<a href="x)" + std::to_string(i) + R"(">)";
  // One value of over 5000 bytes whose 'k' comes last, so it is kept only if read whole.
  const std::string longValue = R"(<p title=")" + std::string(5000, 'x') + R"(k">)";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"none kept", manyValues},
      {"one kept at the end", manyValues + R"(<b title="k">)"},
      {"one kept at the start", R"(<b title="k">)" + manyValues},
      {"a long one kept", manyValues + longValue + manyValues},
      {"a long one kept, then a short one", longValue + manyValues + R"(<b title="k">)"},
      {"a long one not kept", R"(<p title=")" + std::string(5000, 'x') + R"(">)" + manyValues},
  };
  // Far values and long values must split exactly as the one-by-one walk splits them.
  for (const Case& c : cases)
    EXPECT_EQ(ChangeOutsideAttributeValues(c.text, HoldsK, Bracket), SplitAtKeptValues(c.text)) << c.name;
}

using AttributeValueSteps = PageTesting::PassStepSite;

// What each pass does around the value, and what it did to the value.
TEST_F(AttributeValueSteps, MarkupPassesLeaveValuesAsWritten) {
  using Step = std::string (*)(std::string, const PageCall&);
  // One pass step, the page it gets and the page it must give. The value inside stays byte for
  // byte, and only the text around it changes.
  struct Case {
    const char* name;
    Step step;
    std::string text;
    std::string expected;
  };
  // The empty-lines case drops one of three CRs outside the title but none inside. The return case
  // removes the CR before "</p>" but keeps the one in the title.
  const Case cases[] = {
      {"blank runs", RunBlankRunCompaction, R"(<input value="a   b">x   y)", R"(<input value="a   b">x y)"},
      {"an end tag in a title", RunEndTagRemoval, R"(<dl><dt title="</dd> list">a</dt><dd>b</dd></dl>)",
       R"(<dl><dt title="</dd> list">a<dd>b</dl>)"},
      {"an editor word in a title", RunEditorTagRemoval, R"(<td usegridx title="usegridx on">)",
       R"(<td  title="usegridx on">)"},
      {"a comment in a title", RunHTMLCommentRemoval, R"(<p> <!-- a --> <img alt="x <!-- b --> y"></p>)",
       R"(<p>  <img alt="x <!-- b --> y"></p>)"},
      {"empty lines in a title", RunHTMLCommentRemoval, "<p title=\"a\r\r\rb\">\r\r\rx", "<p title=\"a\r\r\rb\">\r\rx"},
      {"a line break in a title", RunReturnRemoval, "<p title=\"one\r two\">a\r</p>", "<p title=\"one\r two\">a</p>"},
      {"a size in a single-quoted alt", RunAttributeUnquoting, R"(<img src="a.gif" alt='a width="3" b' width="10">)",
       R"(<img src=a.gif alt='a width="3" b' width=10>)"},
      {"a link in a title", RunAttributeUnquoting, R"(<a href="x.htm" title='<a href="y.htm">'>)",
       R"(<a href=x.htm title='<a href="y.htm">'>)"},
      {"an image in a data value", RunAttributeUnquoting, R"(<p data-x='<img src="a.gif" width="5">'>)",
       R"(<p data-x='<img src="a.gif" width="5">'>)"},
      {"an image in capitals in a title", RunAttributeUnquoting, R"(<p title='<IMG SRC=x.gif WIDTH=5>'><img src="b">)",
       R"(<p title='<IMG SRC=x.gif WIDTH=5>'><img src=b>)"},
      {"a styled division in an alt", RunStyleAttributeSpacing,
       R"(<img alt="<DIV STYLE='a : b'>" title='<div style="c: d">'><div style="e: f">)",
       R"(<img alt="<DIV STYLE='a : b'>" title='<div style="c: d">'><div style="e:f">)"},
      {"a link in a data value", RunURLQualification,
       R"(<a href="http://a.example" data-x='<a href="http://b.example">'>)",
       R"(<a href="http://a.example/" data-x='<a href="http://b.example">'>)"},
      {"a quoted URL in a title", RunURLQualification, R"(<p title='see "http://a.example"'>'http://b.example')",
       R"(<p title='see "http://a.example"'>'http://b.example/')"},
  };
  // URL qualification acts only when this preference is on. The other steps run without it.
  Prefs().QualifyURLS.SetValue(true);
  for (const Case& c : cases) {
    const PageCall call = Call("page.html", true);
    EXPECT_EQ(c.step(c.text, call), c.expected) << c.name;
  }
}

// The whole road, every pass that changes markup on: each quoted value of a
// page that none of its values may lose quotes in comes out as written.
TEST_F(AttributeValueSteps, EveryValueComesThroughTheWholeRoadAsWritten) {
  // Each value holds something one of the passes would change outside a value: blank runs, an end
  // tag, an editor word, a comment, CR runs, tabs, sizes and "&amp;".
  const std::string page =
      "<html><head><title>t</title></head><body>\r"
      "<p title=\"a   b\">x</p>\r"
      "<dl><dt title=\"</dd> list\">a</dt><dd>b</dd></dl>\r"
      "<table><tr><td title=\"usegridx on\">c</td></tr></table>\r"
      "<img alt=\"x <!-- b --> y\" src=\"a/b.gif\">\r"
      "<p title=\"one\r two\r\r\rthree \r\r four\">d</p>\r"
      "<input value=\"a\t\tb\" name=\"e f\">\r"
      "<img src=\"a/c.gif\" alt='a width=\"3\" b' width=\"10%\">\r"
      "<a href=\"http://ex.com/?a=1&amp;copy=2\" title=\"&amp;copy=2 <br> x\">g</a>\r"
      "</body></html>\r";
  // These preferences turn on the passes that change ampersands, URLs and editor comments, so
  // those passes run too.
  Prefs().ReplaceAmp.SetValue(true);
  Prefs().QualifyURLS.SetValue(true);
  Prefs().RemoveMacromediaComments.SetValue(true);
  const std::string result = OptimizePageText(page, "page.html");
  // The expected list is the page's own values, in the same order.
  std::vector<std::string> expected = Values(page);
  // The second-to-last value is the href, where "&amp;" becomes "&". The last value, the title,
  // keeps "&amp;".
  expected[expected.size() - 2] = "http://ex.com/?a=1&copy=2";
  EXPECT_EQ(Values(result), expected) << result;
}

}  // namespace
}  // namespace OptimizeModule
