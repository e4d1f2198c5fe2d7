// The frame's own text steps: line ends seen by the passes and given back,
// the PHP opener repair, and the choice of the text to write.
#include "PageSite.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "page/FrameSteps.h"
#include "page/PagePasses.h"

#include <gtest/gtest.h>

namespace {

using OptimizeModule::PageCall;

struct LineEndCase {
  const char* name;
  std::string input;
  std::string seenByPasses;
  std::string written;
};

TEST(LineEnds, PassesSeeCRAndTheFileGetsItsOwnLineEndsBack) {
  const LineEndCase cases[] = {
      {"CR LF", "a\r\nb\r\n", "a\rb\r", "a\r\nb\r\n"},
      {"CR LF and lone LF", "a\r\nb\nc", "a\rb\rc", "a\r\nb\r\nc"},
      {"CR and LF without CR LF", "a\rb\nc", "a\rb\rc", "a\nb\nc"},
      {"LF", "a\nb\n", "a\rb\r", "a\nb\n"},
      {"CR", "a\rb\r", "a\rb\r", "a\rb\r"},
      {"none", "ab", "ab", "ab"},
      {"empty", "", "", ""},
  };
  GlobalThings::brk = "\r";
  for (const LineEndCase& c : cases) {
    PageCall call{.doText = true};
    const std::string seen = OptimizeModule::NormalizeLineEnds(c.input, call);
    EXPECT_EQ(seen, c.seenByPasses) << c.name;
    EXPECT_EQ(OptimizeModule::RestoreLineEnds(seen, call), c.written) << c.name;
  }
}

TEST(LineEnds, ImagesOnlyModeSetsTheFlagsButLeavesTheText) {
  PageCall call{.doText = false};
  EXPECT_EQ(OptimizeModule::NormalizeLineEnds("a\r\nb\n", call), "a\r\nb\n");
  EXPECT_TRUE(call.hadCRLF);
  EXPECT_FALSE(call.hadLF);
}

// No pass writes these marks, so in a page they are the page's own text.
TEST(PhpOpeners, ThePagesOwnMarksStayAndTheLengthIsTaken) {
  PageCall call;
  const std::string text = "Needs PHP 8?php 7 works too. 8?PHP TT<?list tt<?LIST";
  EXPECT_EQ(OptimizeModule::RepairPHPOpeners(text, call), text);
  EXPECT_EQ(call.newLength, 52);
}

TEST(OutputText, IsTheInputAsItCameWhenThePageIsNotWorked) {
  struct Case {
    const char* name;
    bool corrupt, excluded, encoded, doText;
    std::string written;
  };
  const Case cases[] = {
      {"worked", false, false, false, true, "worked"},         {"damaged", true, false, false, true, "orig\r\n"},
      {"excluded", false, true, false, true, "orig\r\n"},      {"encoded PHP", false, false, true, true, "orig\r\n"},
      {"images only", false, false, false, false, "orig\r\n"},
  };
  GlobalThings::brk = "\r";
  for (const Case& c : cases) {
    GlobalThings::isCorrupt = c.corrupt;
    GlobalThings::noHandling = c.excluded;
    PageCall call{.fileText = "orig\r\n", .newLength = 6, .doText = c.doText, .encodedPHP = c.encoded};
    EXPECT_EQ(OptimizeModule::ChooseOutputText("worked", call), c.written) << c.name;
    EXPECT_EQ(call.newLength, 6) << c.name;
  }
  GlobalThings::isCorrupt = false;
  GlobalThings::noHandling = false;
}

// A text grown from the worked one would take up to twice the page's size.
TEST(OutputText, TheInputChosenForADamagedPageIsMadeAtItsOwnSize) {
  GlobalThings::isCorrupt = true;
  PageCall call{.damagedPageText = std::string(1 << 20, 'd'), .doText = true};
  const std::string written = OptimizeModule::ChooseOutputText(std::string(900'000, 'w'), call);
  GlobalThings::isCorrupt = false;
  EXPECT_EQ(written, *call.damagedPageText);
  EXPECT_LT(written.capacity(), written.size() + written.size() / 4);
}

// A block found lost only when the blocks are put back, after the text as
// read was let go: the page is written as read all the same, never as what
// is left of it; a source gone by then leaves the older output standing.
TEST(OutputText, AnInputLetGoIsReadAgainFromItsSource) {
  const TestSupport::TemporaryTree tree;
  tree.MakeFile("page.html", "<p>as read</p>\r\n");
  GlobalThings::isCorrupt = true;
  PageCall read{.sourceFile = tree.Item("page.html"), .fileTextLetGo = true, .doText = true};
  EXPECT_EQ(OptimizeModule::ChooseOutputText("<p>worked", read), "<p>as read</p>\r\n");
  EXPECT_EQ(read.newLength, 16);
  EXPECT_EQ(read.outcome, OptimizeModule::OutputOutcome::Written);
  PageCall gone{.sourceFile = tree.Item("gone.html"), .fileTextLetGo = true, .origLength = 16, .doText = true};
  OptimizeModule::ChooseOutputText("<p>worked", gone);
  EXPECT_EQ(gone.outcome, OptimizeModule::OutputOutcome::NotSaved);
  GlobalThings::isCorrupt = false;
}

TEST(OutputText, AnEmptyResultIsWrittenAsOneCRWithItsLengthKept) {
  GlobalThings::brk = "\r";
  PageCall call{.fileText = "<!-- -->", .origLength = 8, .doText = true};
  EXPECT_EQ(OptimizeModule::ChooseOutputText("", call), "\r");
  EXPECT_EQ(call.newLength, 0);
}

TEST(OutputText, OfAnEmptyPageStaysEmpty) {
  PageCall call{.doText = true};
  EXPECT_EQ(OptimizeModule::ChooseOutputText("", call), "");
}

using PagePasses = PageTesting::PageSite;

TEST_F(PagePasses, RunOverATextAndANameAlone) {
  EXPECT_EQ(OptimizeModule::OptimizePageText("<p>&emdash; <?php echo 1; ?>\r", " page.php "),
            "<p>&#8212; <?php echo 1; ?>\r");
  EXPECT_EQ(GlobalThings::PageName, "page.php");
}

TEST_F(PagePasses, GiveADamagedPageBackAsReadWithItsWhiteSpaceCompacted) {
  const std::string damaged = "<p>\t\t<b>" + std::string(9, ' ') + "<i>x</i>\r<pre></pre></pre>\r\r";
  EXPECT_EQ(OptimizeModule::OptimizePageText(damaged, "a.html"), "<p>\t<b> <i>x</i>\r<pre></pre></pre>\r");
  EXPECT_TRUE(GlobalThings::isCorrupt);
}

TEST_F(PagePasses, KeepTheTextOfPreAndTextareaElements) {
  const std::string page =
      "<html>\r<body>\r\r<pre>  a\r \r\r\r  b</pre>\r<textarea>\r\r<p></p>  x  \r</TEXTAREA> <p></p>\r";
  EXPECT_EQ(OptimizeModule::OptimizePageText(page, "a.html"),
            "<html><body><pre>  a\r \r\r\r  b</pre><textarea>\r\r<p></p>  x  \r</textarea> <p></p>");
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

// Closing tags with white space before their ">" still end blocks that are
// cut out: a style tag a script writes is the script's text, and the
// preformatted text keeps its blanks.
TEST_F(PagePasses, CutOutBlocksWhoseClosingTagsHoldWhiteSpace) {
  const std::string date = "var f = \"{MMMM} {d}, {yyyy} as of {h}:{mm} {a}\";";
  const std::string page =
      "<html>\r<head>\r<script>\rdocument.write(\"<style>.x { color: red }\");\r</script >\r"
      "</head>\r<body>\r<pre>  a\r  b</pre\r>\r<script>\r" +
      date + "\r</script\r>\r<script>document.write(\"</style>\");</script >\r</body>\r</html>\r";
  const std::string optimized = OptimizeModule::OptimizePageText(page, "a.html");
  EXPECT_FALSE(GlobalThings::isCorrupt);
  EXPECT_NE(optimized.find("document.write(\"<style>.x { color: red }\");"), std::string::npos) << optimized;
  EXPECT_NE(optimized.find("\"{MMMM} {d}, {yyyy} as of {h}:{mm} {a}\""), std::string::npos) << optimized;
  EXPECT_NE(optimized.find("document.write(\"</style>\");"), std::string::npos) << optimized;
  EXPECT_NE(optimized.find("<pre>  a\r  b</pre"), std::string::npos) << optimized;
}

// The passes before block separation leave preformatted text alone too: a
// TAB after a comment marker, a bare host URL, a query's "&amp;" and a
// script tag keep their bytes. A script tag inside a text area is its
// text, no block to cut.
TEST_F(PagePasses, KeepPreformattedTextThroughThePassesBeforeSeparation) {
  Prefs().QualifyURLS.SetValue(true);
  Prefs().ReplaceAmp.SetValue(true);
  const std::string pre = "<pre>//\tx\r#\ty \"http://h.example\" 'http://h.example/?a=1&amp;b=2'</pre>";
  // What a text area holds is text, also a script tag at the start of a line.
  const std::string textarea = "<textarea><b><script>y()</script>\r<script>z  =  1;</script></textarea>";
  const struct {
    const char* name;
    std::string page, element;
  } cases[] = {
      {"pre", "<html>\r<body>\r" + pre + "\r<p>a</p>\r", pre},
      {"textarea", "<html>\r<body>\r" + textarea + "\r<p>a</p>\r<script>\rw()</script>\r", textarea},
  };
  for (const auto& c : cases) {
    EXPECT_NE(OptimizeModule::OptimizePageText(c.page, "a.html").find(c.element), std::string::npos) << c.name;
    EXPECT_FALSE(GlobalThings::isCorrupt) << c.name;
  }
}

}  // namespace
