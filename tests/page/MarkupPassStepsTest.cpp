// The markup passes as pipeline steps: their gates, settings and status
// texts, and a template page that loses a cut-out block with a comment.
#include "PassStepSite.h"
#include "core/GlobalThings.h"
#include "page/AttributeUnquoting.h"
#include "page/BlockSeparation.h"
#include "page/EditorTagRemoval.h"
#include "page/HTMLCommentRemoval.h"
#include "page/PagePasses.h"
#include "page/StyleAttributeSpacing.h"
#include "page/TemplateComments.h"
#include "page/XHTMLDetection.h"

namespace OptimizeModule {
namespace {

using MarkupPassSteps = PageTesting::PassStepSite;

TEST_F(MarkupPassSteps, EditorTagsGoFromPagesAndServerCodeButNotFromScriptsAndStyleSheets) {
  const std::string text = "<td gridx=1 usegridx>";
  struct Case {
    const char* name;
    bool separated;
    std::string expected;
  };
  const Case cases[] = {
      {"page.html", true, "<td  >"}, {"page.php", false, "<td  >"}, {"app.js", false, text},
      {"data.json", false, text},    {"a.vbs", false, text},        {"site.css", false, text},
      {"page.jsp", true, "<td  >"},
  };
  for (const Case& c : cases) {
    const PageCall call = Call(c.name, c.separated);
    EXPECT_EQ(RunEditorTagRemoval(text, call), c.expected) << c.name;
    EXPECT_EQ(Status(), c.expected == text ? "" : "Removing redundant editor tags") << c.name;
  }
  Prefs().RemoveRedundantTags.SetValue(false);
  const PageCall call = Call("page.html", true);
  EXPECT_EQ(RunEditorTagRemoval(text, call), text);
  EXPECT_EQ(Status(), "");
}

TEST_F(MarkupPassSteps, HtmlCommentsByNameAndSwitches) {
  const std::string text = " <!-- a --> <!--#echo var=x -->";
  struct Case {
    const char* name;
    bool removeIncludes;
    std::string expected;
  };
  const Case cases[] = {
      {"page.html", false, "  <!--#echo var=x -->"},
      {"page.html", true, "  "},
      {"page.spm", true, "  <!--#echo var=x -->"},
      {"page.tpl", false, "  "},
      {"page.php", false, "  <!--#echo var=x -->"},
      {"page.jsp", false, text},
      {"style.css", false, text},
  };
  for (const Case& c : cases) {
    Prefs().RemoveMacromediaComments.SetValue(c.removeIncludes);
    const PageCall call = Call(c.name, false);
    EXPECT_EQ(RunHTMLCommentRemoval(text, call), c.expected) << c.name;
  }
  Prefs().RemoveCommentsHTML.SetValue(false);
  const PageCall call = Call("page.html", true);
  EXPECT_EQ(RunHTMLCommentRemoval(text, call), text);
  EXPECT_EQ(Status(), "");
}

TEST_F(MarkupPassSteps, LongStepsSayPleaseWaitAbove150000Bytes) {
  for (std::int64_t size : {150000, 150001}) {
    const std::string wait = size > 150000 ? " - please wait" : "";
    PageCall call = Call("page.html", true, size);
    RunHTMLCommentRemoval("x", call);
    EXPECT_EQ(Status(), "Removing HTML comments" + wait);
    RunStyleAttributeSpacing("x", call);
    EXPECT_EQ(Status(), "Removing waste white space" + wait);
    RunAttributeUnquoting("x", call);
    EXPECT_EQ(Status(), "Removing unneeded quotation marks" + wait);
    EXPECT_EQ(Main().ProgressWheel1.Visible(), size > 150000);
  }
}

TEST_F(MarkupPassSteps, StyleSpacingXhtmlAndUnquotingRunOnSeparatedPagesOnly) {
  const std::string text = "<div style=\"a: b\"><a href=\"x.htm\">";
  PageCall call = Call("page.php", false);
  Prefs().AllCodeXHTML.SetValue(true);
  EXPECT_EQ(RunStyleAttributeSpacing(text, call), text);
  RunXHTMLDetection(text, call);
  EXPECT_FALSE(call.isXHTML);
  EXPECT_EQ(RunAttributeUnquoting(text, call), text);
  EXPECT_EQ(Status(), "");

  call = Call("page.html", true);
  RunXHTMLDetection(text, call);
  EXPECT_TRUE(call.isXHTML);
  EXPECT_EQ(RunAttributeUnquoting(text, call), text);
  Prefs().AllCodeXHTML.SetValue(false);
  Prefs().RemoveQuotes.SetValue(true);  // no saved record of the web folder gives it back
  RunXHTMLDetection(text, call);
  EXPECT_FALSE(call.isXHTML);
  EXPECT_EQ(RunAttributeUnquoting(RunStyleAttributeSpacing(text, call), call), "<div style=\"a:b\"><a href=x.htm>");

  Prefs().RemoveSpace.SetValue(false);
  Prefs().RemoveQuotes.SetValue(false);
  EXPECT_EQ(RunAttributeUnquoting(RunStyleAttributeSpacing(text, call), call), text);
}

TEST_F(MarkupPassSteps, TemplateCommentsOnTplPagesOnly) {
  const std::string text = "{* a *}\r\r{ x }";
  PageCall call = Call("page.html", true);
  EXPECT_EQ(RunTemplateCommentRemoval(text, call), text);
  call = Call("Mail.TPL.html", true);
  EXPECT_EQ(RunTemplateCommentRemoval(text, call), "\r{ x }");
  EXPECT_EQ(Status(), "Removing template comments");
  Prefs().RemoveCommentsJS.SetValue(false);
  call = Call("page.tpl", true);
  EXPECT_EQ(RunTemplateCommentRemoval(text, call), text);
  EXPECT_EQ(Status(), "");
}

// A comment on a template page goes with what it holds, a cut-out block
// too; recombination then misses the block, and the page is written as read.
TEST_F(MarkupPassSteps, ATemplatePageThatLosesABlockIsWrittenAsRead) {
  const std::string page = "<html><body><!-- <pre> a  b </pre> --><p>x</p>{* note *}</body></html>";
  EXPECT_EQ(OptimizePageText(page, "page.tpl"), page);
  EXPECT_TRUE(GlobalThings::isCorrupt);
  const std::string kept = "<html><body><pre> a  b </pre><p>x</p>{* note *}</body></html>";
  EXPECT_EQ(OptimizePageText(kept, "page.tpl"), "<html><body><pre> a  b </pre><p>x</p></body></html>");
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

}  // namespace
}  // namespace OptimizeModule
