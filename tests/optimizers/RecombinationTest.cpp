// Putting the blocks back: round trips, placeholder numbers, opening marks,
// and pages whose blocks cannot all be put back.
#include <gtest/gtest.h>

#include <string>

#include "BlockProtectionFixture.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"

namespace PrepareHandling {
namespace {

using namespace BlockProtectionTesting;

using Recombination = BlockProtection;

// Separates the page with an empty second argument and the given file name, then gives the result
// straight to Recombination with no pass in between. Any difference from the input therefore comes
// from this pair alone. The default "a.html" serves tests that cut only markup kinds.
std::string RoundTrip(const std::string& page, const std::string& name = "a.html") {
  return PrepareHandling::Recombination(PrepareHandling::Separation(page, "", name));
}

// Every case must come back byte for byte and leave the corrupt flag clear. Together the cases
// cover every kind of block, nesting, quoted delimiters, and text in the page that looks like the
// marks and placeholders the pair writes.
TEST_F(Recombination, GivesBackWhatSeparationCut) {
  std::string sixteen = "<p>";
  // Builds sixteen script blocks, "<script>b1</script>x" through "<script>b16</script>x", each
  // after a CR. This checks the round trip with far more blocks than the other cases use.
  for (int i = 1; i <= 16; ++i) sixteen += CR + "<script>b" + std::to_string(i) + "</script>x";
  const struct {
    const char* name;
    std::string page, fileName;
  } cases[] = {
      {"two PHP blocks", "<p>" + CR + "<?php echo 1; ?>" + CR + "<b>" + CR + "<?php echo 2; ?>" + CR, "a.php"},
      {"two script blocks",
       "<html>" + CR + "<script>a=1</script>" + CR + "<p>x</p>" + CR + "<script>b=2</script>" + CR + "</html>",
       "a.html"},
      {"sixteen blocks", sixteen, "a.html"},
      {"text that reads like leading texts",
       "page2?x<?php $a==2?1:0 ?>" + CR + "4script<b>" + CR + "<script>1</script>4script" + CR + "<script>2</script>",
       "a.php"},
      {"server inside script", "<p>" + CR + "<script>x<server>s</server>y</script>" + CR + "<server>t</server>",
       "a.html"},
      {"every kind",
       "<p><server>1</server>" + CR + "<script>2</script><applet>3</applet><style>4</style>" +
           "<pre>5</pre><textarea>5b</textarea><noop>6</noop><?php 7 ?>" + CR + "<% 8 %>" + CR +
           "<cfscript>9</cfscript>",
       "a.htm.asp"},
      {"ASP blocks", "<% a %>" + CR + "<%= b %>" + CR + "<% c %>x", "a.asp"},
      {"quoted PHP delimiters", "<?php $a = '<?'; $b = '?>'; ?>" + CR, "a.php"},
      {"PHP closing in a string", "<?php echo \"?>\"; ?>" + CR, "a.php"},
      {"mark characters of the page's own in every kind of block and around them",
       "<p>" + C5 + C6 + C7 + VT + "\x0C" + CR + "<script>var bell = '" + C7 + "';</script><pre>" + C5 + C6 +
           "</pre><textarea>" + C7 + "</textarea><style>a::after { content: '" + C6 + "' }</style><?php echo '" + C5 +
           "'; ?>" + CR + "<% x = \"" + C6 + "\" %>" + CR,
       "a.php.asp"},
      {"text that reads as the marks of a first opening and a closing",
       "<p>script" + C6 + " /script" + C7 + " ?" + C6 + " " + C5 + ">" + CR + "<script>a</script><?php b ?>" + CR,
       "a.php"},
      {"the stand-ins' escape byte, alone and before what reads as a stand-in",
       "<p>\x0E\x0E\x15" + C5 + "\x0E" + CR + "<script>'\x0E\x17'</script>\x0E", "a.html"},
  };
  // The corrupt flag is global, so it is cleared before each case. Otherwise one failing case
  // would make every later case report corruption as well.
  for (const auto& c : cases) {
    GlobalThings::isCorrupt = false;
    EXPECT_EQ(RoundTrip(c.page, c.fileName), c.page) << c.name;
    EXPECT_FALSE(GlobalThings::isCorrupt) << c.name;
  }
}

// The page opens with an upper-case "<HTML>", so the script and pre tags come back upper case.
// This holds even for the lower-case and mixed-case tags of the input, and the text inside the
// blocks is unchanged.
TEST_F(Recombination, WritesTagNamesInThePagesTagCase) {
  EXPECT_EQ(RoundTrip("<HTML>" + CR + "<script>a</script>" + CR + "<Pre>b</pre>"),
            "<HTML>" + CR + "<SCRIPT>a</SCRIPT>" + CR + "<PRE>b</PRE>");
}

// Alternates lower, upper, lower, upper so that a tag case left behind by one page would show up
// in the next. Each page must still come out in its own case. The "b<" before "</pre>" loses its
// "<" every time.
TEST_F(Recombination, WritesEachPageInItsOwnTagCase) {
  const std::string lower = "<p>" + CR + "<script>a</script>" + CR + "<pre>b<</pre>";
  const std::string upper = "<HTML>" + CR + "<script>a</script>" + CR + "<pre>b<</pre>";
  const std::string upperRestored = "<HTML>" + CR + "<SCRIPT>a</SCRIPT>" + CR + "<PRE>b</PRE>";
  EXPECT_EQ(RoundTrip(lower), "<p>" + CR + "<script>a</script>" + CR + "<pre>b</pre>");
  EXPECT_EQ(RoundTrip(upper), upperRestored);
  EXPECT_EQ(RoundTrip(lower), "<p>" + CR + "<script>a</script>" + CR + "<pre>b</pre>");
  EXPECT_EQ(RoundTrip(upper), upperRestored);
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

// Only the single "<" directly before the closing tag is removed; the "a" stays.
TEST_F(Recombination, DropsAnAngleRightBeforeAClosingTag) { EXPECT_EQ(RoundTrip("<pre>a<</pre>"), "<pre>a</pre>"); }

// The output equals the input, so the page's own C6 inside the pre block survives. Even so, the
// corrupt flag must end up set.
TEST_F(Recombination, DeletesTheMarksOfAKindThatWasNotCutAndKeepsThePagesOwn) {
  EXPECT_EQ(RoundTrip("x<script>a=1</script>" + CR + "<pre>" + C6 + "</pre>"),
            "x<script>a=1</script>" + CR + "<pre>" + C6 + "</pre>");
  EXPECT_TRUE(GlobalThings::isCorrupt);
}

// After a round trip, objStr is set to "x" and an empty page is recombined. Every store, including
// the one just written, must be empty afterwards. cntScr, ScriptTagsBalanced and tag2 must keep
// the values the earlier page left.
TEST_F(Recombination, EmptiesEveryStoreAndKeepsCountsAndFlags) {
  RoundTrip("<p>" + CR + "<script>a</script>");
  objStr = "x";
  PrepareHandling::Recombination("");
  for (const std::string* store :
       {&serStr, &scrStr, &appStr, &objStr, &styStr, &preStr, &txaStr, &nooStr, &phpStr, &aspStr, &CFscrStr})
    EXPECT_EQ(*store, "");
  EXPECT_EQ(cntScr, 3);
  EXPECT_TRUE(ScriptTagsBalanced);
  EXPECT_EQ(tag2, "script");
}

// Rewrites scrStr after Separation so that the first script's text reads "a=1;" instead of "a =
// 1;". Recombination must put that rewritten text between the page's first script tags and leave
// the second script as cut.
TEST_F(Recombination, PutsBackBlocksTheOptimizersRewrote) {
  std::string page =
      PrepareHandling::Separation("<p>" + CR + "<script>a = 1;</script>" + CR + "<script>b</script>", "", "a.html");
  scrStr = "script" + C6 + ">a=1;<^7@q3defstu4script>b";
  EXPECT_EQ(PrepareHandling::Recombination(page), "<p>" + CR + "<script>a=1;</script>" + CR + "<script>b</script>");
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

// Each kind's first opening, closing marks and "<" before a closing go back
// in this order, each step reading what the one before it left: a store
// rewritten as shown (or as cut when empty) comes back as expected.
TEST_F(Recombination, PutsBackOpeningsThenClosingsThenDropsAnglesBeforeClosings) {
  // store points at the global store a case overwrites. When rewritten is empty, the store stays
  // as Separation filled it.
  const struct {
    const char* name;
    std::string page, fileName;
    std::string* store;
    std::string rewritten, expected;
  } cases[] = {
      {"PHP block that begins with its own closing's >", "<?php a ?>" + CR, "a.php", &phpStr, "?" + C6 + ">b ",
       "<?>b ?>" + CR},
      {"two angles before a closing lose one", "<pre>a<<</pre>", "a.html", &preStr, "", "<pre>a<</pre>"},
      {"an angle before a closing in another letter case", "<pre>a</pre>", "a.html", &preStr,
       "pre" + C6 + ">x<</PRE>y<", "<pre>x</pre>y</pre>"},
      {"a closing mark in another letter case", "<pre>a</pre>", "a.html", &preStr, "pre" + C6 + ">x/PRE" + C7 + "y",
       "<pre>x</prey</pre>"},
      {"a closing mark at the text's start, a mark too near it for one", "<pre>a</pre>", "a.html", &preStr,
       "re" + C7 + "/PRE" + C7 + "x", "re</prex</pre>"},
      {"marks without the rest of a closing mark", "<pre>a</pre>", "a.html", &preStr,
       "pre" + C6 + ">x" + C7 + "re" + C7 + "y", "<pre>xrey</pre>"},
      {"script inside cfscript", "<p>" + CR + "<cfscript>a" + CR + "<script>b</script>c</cfscript>", "a.html",
       &CFscrStr, "", "<p>" + CR + "<cfscript>a" + CR + "<script>b</script>c</cfscript>"},
      {"server inside pre inside noop", "<noop><pre><server>s</server></pre></noop><server>t</server>", "a.htm",
       &nooStr, "", "<noop><pre><server>s</server></pre></noop><server>t</server>"},
  };
  // Each case separates a fresh page, so a store written by one case cannot leak into the next.
  for (const auto& c : cases) {
    GlobalThings::isCorrupt = false;
    const std::string separated = PrepareHandling::Separation(c.page, "", c.fileName);
    ASSERT_FALSE(GlobalThings::isCorrupt) << c.name;
    // Only cases with a non-empty rewritten text replace the store. The last two cases check
    // nesting, such as script inside cfscript, on the stores exactly as cut.
    if (!c.rewritten.empty()) *c.store = c.rewritten;
    EXPECT_EQ(PrepareHandling::Recombination(separated), c.expected) << c.name;
    EXPECT_FALSE(GlobalThings::isCorrupt) << c.name;
  }
}

// Two scripts are cut, then one placeholder is removed from the separated page. The block that
// belonged there has nowhere to go, so "b" must be missing from the output and the flag set.
TEST_F(Recombination, FlagsAPageThatLostItsLastBlock) {
  const std::string page = CR + "<script>a</script>" + CR + "<script>b</script>";
  std::string separated = PrepareHandling::Separation(page, "", "a.html");
  ASSERT_FALSE(GlobalThings::isCorrupt);
  // 13 is the length of the placeholder text searched for, so exactly that text is removed.
  separated.replace(separated.find("<^7@q3cderst5"), 13, "");
  const std::string restored = PrepareHandling::Recombination(separated);
  EXPECT_EQ(restored.find("b"), std::string::npos);
  EXPECT_TRUE(GlobalThings::isCorrupt);
}

// Each of the seven damages is applied to a fresh Separation of the same three-script page, and
// every one must set the corrupt flag.
TEST_F(Recombination, FlagsAPageWhoseBlocksCannotAllBePutBack) {
  const std::string page = "<p>" + CR + "<script>a</script>" + CR + "<script>b</script>" + CR + "<script>c</script>";
  const struct {
    const char* name;
    std::string (*damage)(std::string& separated);
  } cases[] = {
      {"placeholder deleted from the page",
       [](std::string& separated) { return separated.replace(separated.find("<^7@q3cderst5"), 13, ""); }},
      {"placeholders swapped in the page",
       [](std::string& separated) {
         // First renames the "...5" placeholder to "...9", then renames "...7" to "...5". The page
         // ends up holding "...9" and "...5" where it had "...5" and "...7".
         separated.replace(separated.find("<^7@q3cderst5"), 13, "<^7@q3cderst9");
         return separated.replace(separated.find("<^7@q3cderst7"), 13, "<^7@q3cderst5");
       }},
      {"store placeholder deleted",
       [](std::string& separated) {
         // Damages the store instead of the page: the placeholder text is removed from scrStr,
         // while the page keeps all of its own.
         scrStr.replace(scrStr.find("<^7@q3defstu4"), 13, "");
         return separated;
       }},
      {"store emptied",
       [](std::string& separated) {
         scrStr.clear();
         return separated;
       }},
      {"last placeholder deleted from the page",
       [](std::string& separated) { return separated.replace(separated.find("<^7@q3cderst7"), 13, ""); }},
      {"every placeholder deleted from the page",
       [](std::string& separated) {
         // Searches again from the start after each removal until no placeholder prefix is left.
         // at is assigned in the condition before any use.
         for (std::size_t at; (at = separated.find("<^7@q3cderst")) != std::string::npos;)
           separated.replace(at, 13, "");
         return separated;
       }},
      {"placeholder of a kind that was not cut",
       [](std::string& separated) { return separated + "<^7@q3abcpqr3/server" + C7 + ">"; }},
  };
  for (const auto& c : cases) {
    GlobalThings::isCorrupt = false;
    // Separated again for each case because the damages change the page and the global scrStr.
    std::string separated = PrepareHandling::Separation(page, "", "a.html");
    ASSERT_FALSE(GlobalThings::isCorrupt);
    // The restored text is not checked; only the flag matters here.
    PrepareHandling::Recombination(c.damage(separated));
    EXPECT_TRUE(GlobalThings::isCorrupt) << c.name;
  }
}

}  // namespace
}  // namespace PrepareHandling
