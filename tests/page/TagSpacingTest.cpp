// Tag spacing and end-tag removal: one table each, and the steps' gates,
// the XHTML page and the setting for optional end tags.
#include "PassStepSite.h"
#include "page/EndTagRemoval.h"
#include "page/TagSpacing.h"

#include <string>

namespace OptimizeModule {
namespace {

TEST(TightenTagSpacing, TakesTheBlanksInsideTagsOnly) {
  const struct {
    const char* name;
    std::string text, expected;
  } cases[] = {
      {"blank before the close", "<p >x</p >", "<p>x</p>"},
      {"changes apart, text between and after", "<p >a<b>c<i src= \"s\" >d", "<p>a<b>c<i src=\"s\">d"},
      {"end tag", "</DD >", "</DD>"},
      {"href both sides", "<a href = \"x.htm\">", "<a href=\"x.htm\">"},
      {"HREF both sides", "<A HREF = \"x.htm\">", "<A HREF=\"x.htm\">"},
      {"src after", "<img src= x.gif>", "<img src=x.gif>"},
      {"SRC before", "<IMG SRC =x.gif>", "<IMG SRC=x.gif>"},
      {"data", "<object data = \"m.swf\" DATA= m >", "<object data=\"m.swf\" DATA=m>"},
      {"mixed case name", "<a Href = \"x\">", "<a Href = \"x\">"},
      {"other attribute", "<td width = 3>", "<td width = 3>"},
      {"xhtml empty tag", "<br />", "<br />"},
      {"two blanks are no row's", "<a href  =  x>", "<a href  =  x>"},
      {"comparison in text", "a < b and a > b", "a < b and a > b"},
      {"five greater than three", "<p>5 > 3</p>", "<p>5 > 3</p>"},
      {"attribute words in prose", "<p>href = x, src = y</p>", "<p>href = x, src = y</p>"},
      {"quoted value", "<a title=\"a > b\" href = \"x\" >", "<a title=\"a > b\" href=\"x\">"},
      {"single-quoted value", "<a title='src = y' >", "<a title='src = y'>"},
      {"quote that opens no value", "<a b\"c >d", "<a b\"c>d"},
      {"blanks between the sign and a value", "<a href = \"x > y\" >", "<a href=\"x > y\">"},
      {"quote right after a value opens none", "<a b=\"x\"'c >'>", "<a b=\"x\"'c>'>"},
      {"comment", "<!-- <p > href = x -->", "<!-- <p > href = x -->"},
      {"empty comment", "<!--> a > b", "<!--> a > b"},
      {"declaration", "<!DOCTYPE html >a > b", "<!DOCTYPE html >a > b"},
      {"placeholder", "<^7@q3cderst3 >", "<^7@q3cderst3 >"},
      {"unclosed value", "<a href=\"x >", "<a href=\"x >"},
      {"unclosed tag", "<p src = ", "<p src = "},
      {"empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TightenTagSpacing(c.text), c.expected) << c.name;
}

TEST(StripEndTags, EmptyElementsAlwaysOptionalEndTagsOnRequest) {
  const struct {
    const char* name;
    std::string text;
    bool optional;
    std::string expected;
  } cases[] = {
      {"image, any case", "<img></IMG><img></img>", false, "<img><img>"},
      {"all empty elements", "</area></base></basefont></col></frame></hr></input></link></isindex></meta></param>x",
       false, "x"},
      {"letter case mixed in a name", "</Img></iNPUT><tbody></tBoDy><TFOOT>x", true, "<tbody><TFOOT>x"},
      {"line break stays", "a</BR>b</br>", true, "a</BR>b</br>"},
      {"column group is no column", "</COLGROUP></col>", false, "</COLGROUP>"},
      {"column group optional", "</COLGROUP></col><tbody>", true, "<tbody>"},
      {"optional kept", "<dl><dt>a</dt><dd>b</DD></dl>", false, "<dl><dt>a</dt><dd>b</DD></dl>"},
      {"optional removed", "<dl><dt>a</dt><dd>b</DD></dl>", true, "<dl><dt>a<dd>b</dl>"},
      {"required end tags stay", "</p></li></td></tr></option>", true, "</p></li></td></tr></option>"},
      {"attributes or blanks prevent the match", "</img class=x></DD >", true, "</img class=x></DD >"},
      {"removal joins a later tag", "</BA</AREA>SE>", false, ""},
      {"removal joins an earlier tag", "</AR</BASE>EA>", false, "</AREA>"},
      {"empty", "", true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripEndTags(c.text, c.optional), c.expected) << c.name;
}

// An optional end tag goes only where a browser ends the element at the same
// place without it; anywhere else what follows would move into the element.
TEST(StripEndTags, OptionalEndTagsGoOnlyWhereTheElementEndsAnyway) {
  const struct {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"white space aside", "<dl><dt>a</dt>\r <DD>b</dd>\t<dt>c</dt><dd>d</dd>\r</DL>",
       "<dl><dt>a\r <DD>b\t<dt>c<dd>d\r</DL>"},
      {"a group of a list", "<dl><div><dt>a</dt><dd>b</dd></div></dl>", "<dl><div><dt>a<dd>b</div></dl>"},
      {"text after a description", "<dl><dd>a</dd>b</dl>", "<dl><dd>a</dd>b</dl>"},
      {"a paragraph or a list after it", "<dd>a</dd><p>b<dd>c</dd><dl>", "<dd>a</dd><p>b<dd>c</dd><dl>"},
      {"a longer name", "<dd>a</dd><dta><dd>b</dd></dlx>", "<dd>a</dd><dta><dd>b</dd></dlx>"},
      {"a comment after it", "<dd>a</dd><!-- x --><dt>b", "<dd>a</dd><!-- x --><dt>b"},
      {"the end of the text", "<dd>a</dd>", "<dd>a</dd>"},
      {"table sections", "<table><thead><tr><td>a</THEAD>\r<tbody><tr><td>b</tbody><tfoot><tr><td>c</tfoot></table>",
       "<table><thead><tr><td>a\r<tbody><tr><td>b<tfoot><tr><td>c</table>"},
      {"a row after a head", "<thead><tr><td>a</thead><tr><td>b", "<thead><tr><td>a</thead><tr><td>b"},
      {"text after a body", "<tbody><tr><td>a</tbody>b", "<tbody><tr><td>a</tbody>b"},
      {"a row after a column group", "<colgroup><col></colgroup><tr>", "<colgroup><col><tr>"},
      {"a column after a column group", "<colgroup></colgroup><col>", "<colgroup></colgroup><col>"},
      {"an empty element's end tag between", "<dd>a</dd></img><dt>b", "<dd>a<dt>b"},
      {"a removal joins one", "<dd>a</D</IMG>D><dt>b", "<dd>a<dt>b"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripEndTags(c.text, true), c.expected) << c.name;
}

class TagSpacingSteps : public PageTesting::PassStepSite {
 protected:
  PageCall Call(bool separated, bool xhtml) {
    PageCall call = PassStepSite::Call("page.html", separated);
    call.isXHTML = xhtml;
    return call;
  }
  std::string Steps(const std::string& text, const PageCall& call) {
    return RunEndTagRemoval(RunTagSpacing(text), call);
  }
};

TEST_F(TagSpacingSteps, RunOnSeparatedPagesWhateverTheBlankSetting) {
  const std::string text = "<dd >a</DD ><dt><img src = x></img>";
  Prefs().RemoveSpace.SetValue(false);
  PageCall call = Call(false, false);
  EXPECT_EQ(Steps(text, call), text);
  EXPECT_EQ(Status(), "");
  call = Call(true, false);
  EXPECT_EQ(Steps(text, call), "<dd>a<dt><img src=x>");
  EXPECT_EQ(Status(), "Removing optional end tags");
}

TEST_F(TagSpacingSteps, AnXhtmlPageKeepsEveryEndTag) {
  Prefs().RemoveOptionalEndTags.SetValue(true);
  const PageCall call = Call(true, true);
  EXPECT_EQ(Steps("<dd >a</dd><img src=x /></img>", call), "<dd>a</dd><img src=x /></img>");
  EXPECT_EQ(Status(), "");
}

TEST_F(TagSpacingSteps, WithoutOptionalEndTagsOnlyEmptyElementsGo) {
  Prefs().RemoveOptionalEndTags.SetValue(false);
  const PageCall call = Call(true, false);
  EXPECT_EQ(Steps("<dd>a</dd><hr></HR><br></BR>", call), "<dd>a</dd><hr><br></BR>");
  EXPECT_EQ(Status(), "");
}

}  // namespace
}  // namespace OptimizeModule
