// Cutting the tag kinds out of a page: layout, gates, tag case, flags.
#include <gtest/gtest.h>

#include <string>

#include "BlockProtectionFixture.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "platform/ui/ControlLookup.h"

namespace PrepareHandling {
namespace {

using namespace BlockProtectionTesting;

using Separation = BlockProtection;

TEST_F(Separation, CutsTwoScriptBlocksIntoTheDocumentedLayout) {
  const std::string page =
      "<html>" + CR + "<script>a=1</script>" + CR + "<p>x</p>" + CR + "<script>b=2</script>" + CR + "</html>";
  EXPECT_EQ(PrepareHandling::Separation(page, "", "index.html"), "<html>" + CR + "<^7@q3cderst3/script" + C7 + ">" +
                                                                     CR + "<p>x</p>" + CR + "<^7@q3cderst5/script" +
                                                                     C7 + ">" + CR + "</html>");
  EXPECT_EQ(scrStr, "script" + C6 + ">a=1<^7@q3defstu4script>b=2");
  EXPECT_EQ(cntScr, 5);
  EXPECT_TRUE(ScriptTagsBalanced);
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

TEST_F(Separation, NumbersSixBlocksThreeToThirteenInThePageAndFourToTwelveInTheStore) {
  std::string page;
  for (int i = 0; i < 6; ++i) page += CR + "<script>" + std::to_string(i) + "</script>";
  const std::string result = PrepareHandling::Separation(page, "", "a.html");
  std::string expected, store = "script" + C6 + ">0";
  for (int i = 0; i < 6; ++i) expected += CR + "<^7@q3cderst" + std::to_string(2 * i + 3) + "/script" + C7 + ">";
  for (int i = 1; i < 6; ++i) store += "<^7@q3defstu" + std::to_string(2 * i + 2) + "script>" + std::to_string(i);
  EXPECT_EQ(result, expected);
  EXPECT_EQ(scrStr, store);
  EXPECT_EQ(cntScr, 13);
}

TEST_F(Separation, LeavesAPageWithoutBlocksAsItWasButForItsOwnMarkCharacters) {
  // Each waits behind an escape byte and itself with bit 4 set, as does the
  // escape byte itself.
  const std::string page = "<p>a" + C5 + "b" + C6 + "c" + C7 + "d" + VT + "e\x0E" + "f</p>\x0C";
  EXPECT_EQ(PrepareHandling::Separation(page, "", "a.html"),
            "<p>a\x0E\x15"
            "b\x0E\x16"
            "c\x0E\x17"
            "d" +
                VT + "e\x0E\x1E" + "f</p>\x0C");
  for (bool flag : {ServerTagsBalanced, ScriptTagsBalanced, AppletTagsBalanced, ObjectTagsBalanced, StyleTagsBalanced,
                    PreTagsBalanced, NoopTagsBalanced, PhpTagsBalanced, AspTagsBalanced, CFScriptTagsBalanced})
    EXPECT_FALSE(flag);
  for (int count : {cntSer, cntScr, cntApp, cntObj, cntSty, cntPre, cntNoo, cntPhp, cntAsp, cntCFScr})
    EXPECT_EQ(count, 0);
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

TEST_F(Separation, ShowsItsStepInTheMainWindowsStatusLine) {
  PrepareHandling::Separation("<p>", "", "a.html");
  EXPECT_EQ(mainWindow->CurrentProcessString().Text(), "Analyzing the code");

  // Without the main window the error reaches the page optimizer's handler.
  mainWindow.reset();
  EXPECT_THROW(PrepareHandling::Separation("<p>", "", "a.html"), Platform::NilObjectException);
}

TEST_F(Separation, ForgetsTheBlocksOfTheEarlierPage) {
  PrepareHandling::Separation(CR + "<script>a</script>", "", "a.html");
  PrepareHandling::Separation("<p>", "", "a.html");
  EXPECT_EQ(scrStr, "");
  EXPECT_EQ(cntScr, 0);
  EXPECT_FALSE(ScriptTagsBalanced);
}

TEST_F(Separation, ChoosesTheTagCaseFromTheFirstLBeforeAnAngleOrFromTheTable) {
  const struct {
    const char* page;
    bool upper;
  } cases[] = {
      {"<html><TABLE>", true},
      {"<HTML><table>", true},
      {"<html><table>", false},
      {"<b>L", true},
      {"<b>l", false},
      {"<p><Table>", false},
      {"x", false},
      {"<TABLE><html>", true},
      {"<TaBLE>", true},
  };
  for (const auto& c : cases) {
    PrepareHandling::Separation(c.page, "", "a.html");
    EXPECT_EQ(tag2, c.upper ? "SCRIPT" : "script") << c.page;
    EXPECT_EQ(tag4, c.upper ? "OBJECT" : "object") << c.page;
    EXPECT_EQ(tag8, c.upper ? "CFSCRIPT" : "cfscript") << c.page;
  }
}

TEST_F(Separation, WritesCutTagNamesInTheTagCase) {
  const std::string page = "<HTML>" + CR + "<Script>a</script>";
  EXPECT_EQ(PrepareHandling::Separation(page, "", "a.html"), "<HTML>" + CR + "<^7@q3cderst3/SCRIPT" + C7 + ">");
  EXPECT_EQ(scrStr, "SCRIPT" + C6 + ">a");
}

TEST_F(Separation, FlagsAKindWhoseOpeningsAndClosingsDoNotPairUp) {
  const struct {
    const char* name;
    std::string page, expected;
  } cases[] = {
      {"script opening without CR", "x<script>a=1</script>", "x<script>a=1</script" + C7 + ">"},
      {"more closings than openings", CR + "<PRE>a</pre></pre>",
       CR + "<pre" + C6 + ">a</pre" + C7 + "></pre" + C7 + ">"},
      {"nested blocks of one kind", CR + "<script>B" + CR + "<script>C</script>D</script>",
       CR + "<script" + C6 + ">B" + CR + "<script>C</script" + C7 + ">D</script" + C7 + ">"},
      {"closing first", "</style>a<style>", "</style" + C7 + ">a<style" + C6 + ">"},
  };
  for (const auto& c : cases) {
    GlobalThings::isCorrupt = false;
    EXPECT_EQ(PrepareHandling::Separation(c.page, "", "a.html"), c.expected) << c.name;
    EXPECT_TRUE(GlobalThings::isCorrupt) << c.name;
    EXPECT_FALSE(ScriptTagsBalanced || PreTagsBalanced || StyleTagsBalanced) << c.name;
    EXPECT_EQ(scrStr + preStr + styStr, "") << c.name;
  }
  EXPECT_EQ(cntSty, 3);
}

TEST_F(Separation, RunsAKindOnlyWhenItsGateHolds) {
  const struct {
    const char* name;
    std::string page, relativePath, pageName;
    bool* cut;
  } cases[] = {
      {"noop in an shtml page", "<noop>a</noop>", "", "page.shtml", &NoopTagsBalanced},
      {"noop in a php page", "<noop>a</noop>", "", "page.php", &NoopTagsBalanced},
      {"noop judged by the path, not the name", "<noop>a</noop>", "x/page.php", "page.html", &NoopTagsBalanced},
  };
  for (const auto& c : cases) {
    GlobalThings::isCorrupt = false;
    EXPECT_EQ(PrepareHandling::Separation(c.page, c.relativePath, c.pageName), c.page) << c.name;
    EXPECT_FALSE(*c.cut) << c.name;
    EXPECT_FALSE(GlobalThings::isCorrupt) << c.name;
  }
  for (const auto& [path, name] : {std::pair{"", "page.html"}, {"", "page.htm"}, {"old.htm/page.php", "page.php"}}) {
    PrepareHandling::Separation("<noop>a</noop>", path, name);
    EXPECT_TRUE(NoopTagsBalanced) << path << name;
  }
}

// A browser reads white space before a closing tag's ">" as nothing: the
// blocks are cut, so the page passes never reach their text.
TEST_F(Separation, TakesAClosingWithWhiteSpaceBeforeItsAngle) {
  EXPECT_EQ(PrepareHandling::Separation(CR + "<script>a</script >", "", "a.html"),
            CR + "<^7@q3cderst3/script" + C7 + " >");
  EXPECT_TRUE(ScriptTagsBalanced);
  EXPECT_EQ(PrepareHandling::Separation("<pre\rclass=x\r>  a\r  b</PRE\r>", "", "a.html"),
            "<^7@q3klmzab3/pre" + C7 + "\r>");
  EXPECT_EQ(preStr, "pre" + C6 + "\rclass=x\r>  a\r  b");
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

TEST_F(Separation, TakesAnyTagThatBeginsWithTheNameForItsKind) {
  EXPECT_EQ(PrepareHandling::Separation("<prefix>a</pre>", "", "a.html"), "<^7@q3klmzab3/pre" + C7 + ">");
  EXPECT_EQ(preStr, "pre" + C6 + "fix>a");
}

TEST_F(Separation, CutsATextareaWithItsTextAsItStands) {
  const std::string sample = "<!-- x -->" + CR + CR + "  a = \"b\";";
  EXPECT_EQ(PrepareHandling::Separation("<p><TEXTAREA rows=4>" + sample + "</textarea>", "", "a.html"),
            "<p><^7@q3yzaopq3/textarea" + C7 + ">");
  EXPECT_EQ(txaStr, "textarea" + C6 + " rows=4>" + sample);
  EXPECT_TRUE(TextareaTagsBalanced);
}

TEST_F(Separation, CarriesABlockCutEarlierInsideALaterOne) {
  const std::string page = "<p>" + CR + "<script>x<server>s</server>y</script>";
  EXPECT_EQ(PrepareHandling::Separation(page, "", "a.html"), "<p>" + CR + "<^7@q3cderst3/script" + C7 + ">");
  EXPECT_EQ(serStr, "server" + C6 + ">s");
  EXPECT_EQ(scrStr, "script" + C6 + ">x<^7@q3abcpqr3/server" + C7 + ">y");
}

// The only closing of a later kind stood inside a block cut earlier: the
// later kind's gate no longer holds, so it is neither cut nor flagged.
TEST_F(Separation, JudgesALaterKindByThePageLeftAfterAnEarlierCut) {
  const std::string page = "<p>" + CR + "<script>a</style></script><style>b";
  EXPECT_EQ(PrepareHandling::Separation(page, "", "a.html"), "<p>" + CR + "<^7@q3cderst3/script" + C7 + "><style>b");
  EXPECT_EQ(scrStr, "script" + C6 + ">a</style>");
  EXPECT_EQ(cntSty, 0);
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

// The server writes what its strings hold: a tag in one is no element of
// the page. A kind whose tags all stand in strings is neither cut nor
// flagged; one with tags outside them is cut around the strings.
TEST_F(Separation, LeavesTheTagsInStringsOfAspAndJspCodeInTheirBlocks) {
  const std::string code = "<% s = \"<style>\" & \"</style>\" : t = \"<PRE>\" %>";
  EXPECT_EQ(PrepareHandling::Separation("<p>" + code + "<pre>a</pre>", "", "a.asp"),
            "<p><^7@q3stuhij" + C6 + "3" + C5 + "><^7@q3klmzab3/pre" + C7 + ">");
  EXPECT_EQ(aspStr, "%" + C5 + " s = \"<style>\" & \"</style>\" : t = \"<PRE>\" ");
  EXPECT_EQ(preStr, "pre" + C6 + ">a");
  EXPECT_EQ(cntSty, 0);
  EXPECT_FALSE(GlobalThings::isCorrupt);

  const std::string java = "<% String s = \"</textarea>\"; %><%-- \" --%><textarea>\"</textarea>";
  EXPECT_EQ(PrepareHandling::Separation(java, "", "a.jsp"),
            "<^7@q3stuhij" + C6 + "3" + C5 + "><^7@q3stuhij" + C6 + "5" + C5 + "><^7@q3yzaopq3/textarea" + C7 + ">");
  EXPECT_EQ(txaStr, "textarea" + C6 + ">\"");
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

TEST_F(Separation, FlagsADamagedPageEvenWhenEveryKindPairsUp) {
  for (const std::string& between : {CR, std::string("\t"), std::string(), std::string(" ")}) {
    GlobalThings::isCorrupt = false;
    PrepareHandling::Separation("<SCRIPT type=\"text/javascript\"><!--" + between + "<script type=x></script>", "",
                                "a.html");
    EXPECT_TRUE(GlobalThings::isCorrupt);
  }
}

TEST_F(Separation, FlagsAPageWhoseOwnTextReadsAsAPlaceholder) {
  PrepareHandling::Separation("<p>&lt;^7@q3 is <^7@Q3cderst3</p>", "", "a.html");
  EXPECT_TRUE(GlobalThings::isCorrupt);
  // The page's own mark character stays, so this reads as no placeholder.
  GlobalThings::isCorrupt = false;
  PrepareHandling::Separation("<^7" + C5 + "@q3", "", "a.html");
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

}  // namespace
}  // namespace PrepareHandling
