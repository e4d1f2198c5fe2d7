// Where a page's comments and scripts lie, read as a browser's tokenizer
// reads them, and what that means for the text areas block protection
// cuts: a text area's tag in a script or a comment opens none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockProtectionFixture.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/RawTextStretches.h"

namespace PrepareHandling {
namespace {

using namespace BlockProtectionTesting;

std::vector<std::string> StretchTexts(const std::string& page,
                                      std::vector<TextStretch> (*read)(std::string_view) = CommentsAndScripts) {
  std::vector<std::string> texts;
  for (const TextStretch& stretch : read(page))
    texts.push_back(page.substr(stretch.begin, stretch.end - stretch.begin));
  return texts;
}

TEST(CommentsAndScripts, AreReadAsABrowsersTokenizerReadsThem) {
  const struct {
    const char* what;
    std::string page;
    std::vector<std::string> stretches;
  } cases[] = {
      {"a comment up to its end", "a<!-- <b> -->c", {"<!-- <b> -->"}},
      {"comments that end at once", "<!-->a<!--->b", {"<!-->", "<!--->"}},
      {"a comment ended by --!>", "<!-- a --!>b-->", {"<!-- a --!>"}},
      {"a comment never closed", "a<!-- <textarea>", {"<!-- <textarea>"}},
      {"a script up to its end tag, letter case aside", "<SCRIPT type=x>a</Script >b", {"<SCRIPT type=x>a"}},
      {"a tag whose name only begins with script's", "<scripts>a</scripts><script>b</script\t>", {"<script>b"}},
      {"a script's comment markers are its code", "<script>a<!-- b --></script>c", {"<script>a<!-- b -->"}},
      {"an escaped script tag pair inside a script",
       "<script><!-- w('<script>x</script>'); --></script><b>",
       {"<script><!-- w('<script>x</script>'); -->"}},
      {"an end tag right behind an escape that closes at once", "<script><!--></script>", {"<script><!-->"}},
      {"an escaped end tag ends the script", "<script><!-- a </script> -->", {"<script><!-- a "}},
      {"a script never closed", "<script>a", {"<script>a"}},
      {"a text area's text holds neither", "<textarea><!-- <script></textarea><!--c-->", {"<!--c-->"}},
      {"a text area tag in a script's string", "<script>\"<textarea>\"</script><textarea>", {"<script>\"<textarea>\""}},
  };
  for (const auto& c : cases) EXPECT_EQ(StretchTexts(c.page), c.stretches) << c.what;
}

// The fuller reading: a style element's text is no markup either, and a
// title's or an xmp's is its text as a text area's is.
TEST(RawTextStretches, AddStylesAndReadTitlesAndXmpsAsText) {
  const struct {
    const char* what;
    std::string page;
    std::vector<std::string> stretches;
  } cases[] = {
      {"a title's and an xmp's text hold neither", "<title>a <!-- b</title><XMP><script></xmp ><!--c-->", {"<!--c-->"}},
      {"a style up to its end tag",
       "<style>/* <textarea> */</STYLE>a<!--b-->",
       {"<style>/* <textarea> */", "<!--b-->"}},
      {"a tag whose name only begins with title's", "<titles><!--a-->", {"<!--a-->"}},
      {"a script still", "<script>'<title>'</script>", {"<script>'<title>'"}},
  };
  for (const auto& c : cases) EXPECT_EQ(StretchTexts(c.page, RawTextStretches), c.stretches) << c.what;
}

// A script tag that a comment holds opens nothing when the comment ends
// before a script end tag: the script it would open runs out of the
// comment. One whose end tag stands in the comment too keeps its reading.
TEST(ScriptTagsInComments, AreThoseWhoseScriptWouldRunOutOfTheComment) {
  const struct {
    const char* what;
    std::string page;
    std::vector<std::size_t> tags;
  } cases[] = {
      {"a lone script tag in a comment", "<!-- <script> -->\r<script type=x>a</script>", {5}},
      {"a comment never closed", "a<!--\r<SCRIPT>", {6}},
      {"a whole script in a comment", "<!-- <script>a</script> --><script>b</script>", {}},
      {"a conditional comment's script", "<!--[if IE]><script src=a.js></script><![endif]-->", {}},
      {"a tag whose name only begins with script's", "<!-- <scripts> --><script>a</script>", {}},
      {"a comment in a script", "<script>'<!--'; var a = '<script>';</script>", {}},
      {"a comment marker in a style sheet's string", "<style>a{content:'<!--'}</style><script>b</script>", {}},
      {"a comment in a title", "<title><!-- <script> --></title><script>b</script>", {}},
      {"a comment after a style sheet's script tag",
       "<style>a{content:'<script>'}</style><!-- <script> --><script>b</script>",
       {41}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptTagsInComments(c.page), c.tags) << c.what;
}

using TextareaCut = BlockProtection;

// Each page comes back as it was (a text area's tag cut out is written back
// in the page's tag case), with only the real text areas cut.
TEST_F(TextareaCut, TakesNoTagInAScriptOrACommentForATextArea) {
  const struct {
    const char* what;
    std::string page;
    std::string textareas;  // the store
  } cases[] = {
      {"a script's strings build a text area",
       CR + "<script>var t = escape( \"<TEXTAREA\" );\rt += '</TEXTAREA>';</script><p>x</p>", ""},
      {"a script's comment names one above a real one",
       CR + "<script>// fills the <textarea> below\r</script><textarea>  a</textarea>", "textarea" + C6 + ">  a"},
      {"an HTML comment holds one", "<!-- <textarea> --><textarea>b</textarea>", "textarea" + C6 + ">b"},
      {"a script's string closes one after a real one",
       "<textarea>b</textarea>" + CR + "<script>x = '</textarea>';</script>", "textarea" + C6 + ">b"},
      {"a real one holds a script tag and a comment opening",
       "<textarea>" + CR + "<script>x<!--</textarea>" + CR + "<script>y</script>",
       "textarea" + C6 + ">\r<script>x<!--"},
  };
  for (const auto& c : cases) {
    GlobalThings::isCorrupt = false;
    const std::string separated = PrepareHandling::Separation(c.page, "", "a.html");
    EXPECT_FALSE(GlobalThings::isCorrupt) << c.what;
    EXPECT_EQ(txaStr, c.textareas) << c.what;
    EXPECT_EQ(PrepareHandling::Recombination(separated), c.page) << c.what;
  }
}

using ScriptCut = BlockProtection;

// A script tag that a comment holds on a line of its own is no script to
// cut: the cut takes the real script that follows, and nothing between.
TEST_F(ScriptCut, TakesNoScriptTagThatACommentHoldsForAScript) {
  const std::string page = "<!--" + CR + "<script> -->" + CR + "<p>a  b</p>" + CR + "<script>c</script>";
  GlobalThings::isCorrupt = false;
  const std::string separated = PrepareHandling::Separation(page, "", "a.html");
  EXPECT_FALSE(GlobalThings::isCorrupt);
  EXPECT_EQ(scrStr, "script" + C6 + ">c");
  EXPECT_NE(separated.find("<p>a  b</p>"), std::string::npos);
  EXPECT_EQ(PrepareHandling::Recombination(separated), page);
}

}  // namespace
}  // namespace PrepareHandling
