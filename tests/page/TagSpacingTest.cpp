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
      {"line break stays", "a</BR>b</br>", true, "a</BR>b</br>"},
      {"column group is no column", "</COLGROUP></col>", false, "</COLGROUP>"},
      {"column group optional", "</COLGROUP></col>", true, ""},
      {"optional kept", "<dl><dt>a</dt><dd>b</DD></dl>", false, "<dl><dt>a</dt><dd>b</DD></dl>"},
      {"optional removed", "<dl><dt>a</dt><dd>b</DD></dl>", true, "<dl><dt>a<dd>b</dl>"},
      {"table sections", "</thead></TBODY></tfoot>", true, ""},
      {"required end tags stay", "</p></li></td></tr></option>", true, "</p></li></td></tr></option>"},
      {"attributes or blanks prevent the match", "</img class=x></DD >", true, "</img class=x></DD >"},
      {"removal joins a later tag", "</BA</AREA>SE>", false, ""},
      {"removal joins an earlier tag", "</AR</BASE>EA>", false, "</AREA>"},
      {"empty", "", true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripEndTags(c.text, c.optional), c.expected) << c.name;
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
  const std::string text = "<dd >a</DD ><img src = x></img>";
  Prefs().RemoveSpace.SetValue(false);
  PageCall call = Call(false, false);
  EXPECT_EQ(Steps(text, call), text);
  EXPECT_EQ(Status(), "");
  call = Call(true, false);
  EXPECT_EQ(Steps(text, call), "<dd>a<img src=x>");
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
