// The code steps of the page pipeline: script comments out of the block
// stores and code files, the squeezers chosen by block kind and file name,
// and the named dash and Y-acute references.
#include "PassStepSite.h"
#include "core/GlobalThings.h"
#include "optimizers/CommentRemover.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/Squeezers.h"
#include "page/BlockSeparation.h"
#include "page/CodeComments.h"
#include "page/CodeOptimizerDispatch.h"
#include "page/EntityNames.h"

#include <algorithm>

namespace OptimizeModule {
namespace {

// Squeezed as a script "a=b;", as server code it keeps its blanks.
const std::string kAssignment = "a = b;";
// Squeezed as a style sheet its blanks go, as server code they stay.
const std::string kRule = "p { color : red }";

class CodePassSteps : public PageTesting::PassStepSite {
 protected:
  void SetUp() override {
    PassStepSite::SetUp();
    ClearStores();
  }
  void TearDown() override {
    ClearStores();
    isSeparated = false;
    PassStepSite::TearDown();
  }
  static void ClearStores() {
    using namespace PrepareHandling;
    for (std::string* store :
         {&serStr, &scrStr, &appStr, &objStr, &styStr, &preStr, &txaStr, &nooStr, &phpStr, &aspStr, &CFscrStr})
      store->clear();
  }
};

TEST_F(CodePassSteps, CommentsLeaveTheStoresOfASeparatedPageButNotItsText) {
  using namespace PrepareHandling;
  const PageCall call = Call("page.html", true);
  scrStr = "x=1; // note\r";
  phpStr = "echo 1; # note\r";
  const std::string text = "<p>a // not a comment</p>";
  EXPECT_EQ(StripCodeComments(text, call), text);
  EXPECT_EQ(scrStr, RemoveScriptComments("x=1; // note\r", "page.html"));
  EXPECT_NE(scrStr, "x=1; // note\r");
  EXPECT_EQ(phpStr, RemoveScriptComments("echo 1; # note\r", "page.html"));
  EXPECT_EQ(serStr, "");
  EXPECT_EQ(styStr, "");
  EXPECT_EQ(Status(), "Removing script comments");
}

TEST_F(CodePassSteps, CommentsLeaveCodeFilesWholeByName) {
  const std::string text = "a();\r// note\rb();";
  const std::string removed = "a();\rb();\r", notAComment = text + "\r";
  struct Case {
    const char* name;
    const std::string& expected;
  };
  // VBScript and style sheets have no "//" comments.
  const Case cases[] = {{"app.js", removed},    {"page.jsp", removed}, {"a.vbs", notAComment},
                        {"a.php", removed},     {"a.las", removed},    {"a.aspx", removed},
                        {"a.css", notAComment}, {"notes.txt", text},   {"page.html", text}};
  for (const Case& c : cases) {
    const PageCall call = Call(c.name, false);
    EXPECT_EQ(StripCodeComments(text, call), c.expected) << c.name;
    EXPECT_EQ(Status(), "Removing script comments") << c.name;
  }
  const PageCall call = Call("empty.js", false);
  EXPECT_EQ(StripCodeComments("", call), "");
}

TEST_F(CodePassSteps, OnlyTheSingleLineSwitchLetsCommentsGo) {
  Prefs().RemoveCommentsJS.SetValue(false);
  Prefs().RemoveBlockCommentsJS.SetValue(true);
  Prefs().RemoveCSScomments.SetValue(true);
  PrepareHandling::scrStr = "/* a */x();";
  const std::string text = "/* b */\ry(); // c";
  const PageCall call = Call("app.js", false);
  EXPECT_EQ(StripCodeComments(text, call), text);
  EXPECT_EQ(PrepareHandling::scrStr, "/* a */x();");
  EXPECT_EQ(Status(), "");
}

TEST_F(CodePassSteps, StoresGoToTheSqueezerOfTheirKind) {
  using namespace PrepareHandling;
  const PageCall call = Call("page.html", true);
  serStr = appStr = phpStr = aspStr = scrStr = CFscrStr = kAssignment;
  ASSERT_NE(OptimizePHP(kAssignment, "page.html"), OptimizeScript(kAssignment, "page.html"));
  const std::string text = "<p>a = b;</p>";
  EXPECT_EQ(OptimizeCodeBlocks(text, call), text);
  for (const std::string* store : {&serStr, &appStr, &phpStr}) EXPECT_EQ(*store, OptimizePHP(kAssignment, "page.html"));
  EXPECT_EQ(aspStr, OptimizeASPBlocks(kAssignment, "page.html"));
  EXPECT_EQ(scrStr, OptimizeScript(kAssignment, "page.html"));
  EXPECT_EQ(CFscrStr, OptimizeCFScriptBlocks(kAssignment, "page.html"));
  EXPECT_EQ(Status(), "Optimizing script code");
}

TEST_F(CodePassSteps, TheStyleStoreIsSqueezedWholeOnceABlockDeclaresStyleSheetCode) {
  using namespace PrepareHandling;
  const PageCall call = Call("page.html", true);
  const std::string undeclared = "style>" + kRule;
  styStr = undeclared;
  OptimizeCodeBlocks("", call);
  EXPECT_EQ(styStr, undeclared);
  const std::string twoBlocks = "style>" + kRule + "<^7@q3stysty4style type=\"TEXT/CSS\">" + kRule;
  styStr = twoBlocks;
  OptimizeCodeBlocks("", call);
  EXPECT_EQ(styStr, OptimizeCSS(twoBlocks, "page.html"));
  EXPECT_EQ(std::count(styStr.begin(), styStr.end(), '{'), 2);
  EXPECT_EQ(styStr.find("p { "), std::string::npos);
}

TEST_F(CodePassSteps, CodeFilesAreSqueezedAsTheKindOfTheirLastExtension) {
  struct Case {
    const char* name;
    std::string (*squeeze)(std::string_view, std::string_view);
  };
  const Case cases[] = {
      {"app.js", OptimizeScript}, {"data.json", OptimizeScript}, {"a.vbs", OptimizeScript}, {"a.php", OptimizePHP},
      {"a.aspx", OptimizePHP},    {"a.lasso", OptimizePHP},      {"a.js.php", OptimizePHP}, {"a.css", OptimizeCSS},
      {"a.css.php", OptimizeCSS}, {"a.php.js", OptimizePHP},
  };
  // The script squeezer keeps the blanks of a string, the server-code one
  // does not.
  const std::string text = kAssignment + "\rx = 'a  =  b';\r" + kRule;
  for (const Case& c : cases) {
    const PageCall call = Call(c.name, false);
    EXPECT_EQ(OptimizeCodeBlocks(text, call), c.squeeze(text, c.name)) << c.name;
  }
  ASSERT_NE(OptimizePHP(text, "a.js.php"), OptimizeScript(text, "a.js.php"));
  ASSERT_NE(OptimizePHP(text, "a.css.php"), OptimizeCSS(text, "a.css.php"));
  const PageCall page = Call("notes.txt", false);
  EXPECT_EQ(OptimizeCodeBlocks(text, page), text);
  const PageCall empty = Call("empty.js", false);
  EXPECT_EQ(OptimizeCodeBlocks("", empty), "");
}

TEST_F(CodePassSteps, NothingIsSqueezedWithTheSwitchOff) {
  Prefs().OptimizeJS.SetValue(false);
  PrepareHandling::scrStr = kAssignment;
  const PageCall call = Call("app.js", false);
  EXPECT_EQ(OptimizeCodeBlocks(kAssignment, call), kAssignment);
  EXPECT_EQ(PrepareHandling::scrStr, kAssignment);
  EXPECT_EQ(Status(), "");
}

TEST(EntityNames, Table) {
  struct Case {
    const char* what;
    std::string input;
    std::string expected;
    const char* name = "page.html";
  };
  const Case cases[] = {
      {"dashes", "a&endash;b&emdash;c", "a&#8211;b&#8212;c"},
      {"dashes in any letter case", "&EnDash;&EMDASH;", "&#8211;&#8212;"},
      {"Y-acute stays without the editor's tag", "&Yacute;&yacute;", "&Yacute;&yacute;"},
      {"Y-acute on the editor's pages, each the same letter", "&Yacute;<x-claris>&yacute;", "&#221;<x-claris>&#253;"},
      {"the tag anywhere", "a&Yacute; b <X-CLARIS-WINDOW>", "a&#221; b <X-CLARIS-WINDOW>"},
      {"a name in other letter case is no reference and stays", "&YACUTE;<X-CLARIS>", "&YACUTE;<X-CLARIS>"},
      {"nothing to do", "&ndash;", "&ndash;"},
      // A browser decodes references in text, attribute values and a title.
      {"an attribute value and a title", "<title>&emdash;</title><a title=\"a &endash; b\">",
       "<title>&#8212;</title><a title=\"a &#8211; b\">"},
      // Code, raw text and comments read none; pre and textarea are kept.
      {"a script's string", "<script>var d = \"&emdash;\";</script>&emdash;",
       "<script>var d = \"&emdash;\";</script>&#8212;"},
      {"a style element", "<STYLE>a::after{content:\"&emdash;\"}</STYLE>",
       "<STYLE>a::after{content:\"&emdash;\"}</STYLE>"},
      {"raw text", "<xmp>&emdash;</xmp><noembed>&endash;</noembed>", "<xmp>&emdash;</xmp><noembed>&endash;</noembed>"},
      {"pre and textarea", "<pre>&emdash;</pre><textarea>&endash;</textarea>",
       "<pre>&emdash;</pre><textarea>&endash;</textarea>"},
      {"comments", "<!-- &emdash; -->&emdash;<!--->&emdash;<!-- &endash;",
       "<!-- &emdash; -->&#8212;<!--->&#8212;<!-- &endash;"},
      {"the editor's names in a script", "<x-claris><script>s = '&Yacute;';</script>",
       "<x-claris><script>s = '&Yacute;';</script>"},
      {"a script file", "var d = '&emdash;'; // &endash;", "var d = '&emdash;'; // &endash;", "app.js"},
      {"a style sheet", "a::after { content: '&emdash;' }", "a::after { content: '&emdash;' }", "site.css"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceEntityNames(c.input, c.name), c.expected) << c.what;
}

}  // namespace
}  // namespace OptimizeModule
