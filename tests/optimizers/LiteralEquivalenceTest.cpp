// The one-pass block protection gives exactly what the literal marking,
// field-by-field and search-from-the-start loops give, on random pages
// built to reach every branch: blocks of every kind, nested, unbalanced,
// quoted PHP delimiters, missing line ends, mark characters of the page's
// own and tag cases, and tags written in the strings of ASP and JSP code.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BlockProtectionFixture.h"
#include "LiteralBlockProtection.h"
#include "TagCaseDifferences.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"

namespace PrepareHandling {
namespace {

using namespace BlockProtectionTesting;

// Now and then a mark character, or the escape byte of their stand-ins, of
// the page's own.
const std::vector<std::string> kPlainText{"x", " ", CR,  "'",  "\"",  ">",    "<", "/", "?",
                                          "%", "2", "4", "L>", "<b>", "\x0E", C7,  VT};

// Tokens for fully random pages. They include every kind's tags in mixed case, quoted and unquoted
// PHP and ASP delimiters, "L>" and "<TABLE>", which switch the tag case, the damaged script
// pattern, mark bytes and "<<".
const std::vector<std::string> kAnyToken{"x",
                                         " ",
                                         CR,
                                         "'",
                                         "\"",
                                         ">",
                                         "<",
                                         "/",
                                         "?",
                                         "%",
                                         "2",
                                         "4",
                                         "L>",
                                         "<TABLE>",
                                         "<b>",
                                         CR + "<script>",
                                         "<script>",
                                         "</script>",
                                         "<SCRIPT ",
                                         "</Script>",
                                         "<server>",
                                         "</server>",
                                         "<applet>",
                                         "</applet>",
                                         "<style>",
                                         "</style>",
                                         "<pre>",
                                         "</pre>",
                                         "<prefix>",
                                         "<textarea rows=2>",
                                         "</TEXTAREA>",
                                         "<noop>",
                                         "</noop>",
                                         "<cfscript>",
                                         "</cfscript>",
                                         "<?",
                                         "?>",
                                         "<?php ",
                                         "<%",
                                         "%>",
                                         "<%--",
                                         "--%>",
                                         "'<?",
                                         "?>'",
                                         C5,
                                         C6,
                                         C7,
                                         VT,
                                         "\x0E",
                                         "\x15",
                                         "<<",
                                         "text/javascript\"><!--<script type"};

struct BlockSyntax {
  std::string opening, closing;
};
// Each opening has its matching closing. Script opens after a CR, since only such openings are
// cut. PHP and ASP close with a CR for the retry path, and the last entry puts its content in a
// string of ASP code.
const std::vector<BlockSyntax> kBlocks{{"<server>", "</server>"},
                                       {CR + "<script>", "</script>"},
                                       {"<applet>", "</applet>"},
                                       {"<style>", "</style>"},
                                       {"<pre>", "</pre>"},
                                       {"<textarea>", "</textarea>"},
                                       {"<noop>", "</noop>"},
                                       {"<?php ", " ?>" + CR},
                                       {"<% ", " %>" + CR},
                                       {"<cfscript>", "</cfscript>"},
                                       {CR + "<SCRIPT>", "</script>"},
                                       {"<% s = \"", "\" %>" + CR}};

// The name chooses the kinds: ".html" enables noop, ".asp" enables ASP, ".php" enables neither,
// and "d.htm/a.jsp" enables both.
const std::vector<std::string> kNames{"a.html", "a.asp", "b.php", "d.htm/a.jsp"};

// Control bytes show as a backslash, their number and a blank, so CR reads "\13 " in failure
// messages.
std::string Visible(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 32)
      shown += "\\" + std::to_string(static_cast<int>(c)) + " ";
    else
      shown += c;
  }
  return shown;
}

std::string Pick(std::mt19937& random, const std::vector<std::string>& tokens, int most) {
  std::string text;
  // Between 0 and `most` tokens, each picked by modulo.
  const int count = std::uniform_int_distribution<int>(0, most)(random);
  for (int i = 0; i < count; ++i) text += tokens[random() % tokens.size()];
  return text;
}

// Mostly well-formed blocks, now and then one inside another.
std::string BlockPage(std::mt19937& random) {
  std::string page = Pick(random, kPlainText, 3);
  const int blocks = std::uniform_int_distribution<int>(0, 6)(random);
  for (int i = 0; i < blocks; ++i) {
    const BlockSyntax& outer = kBlocks[random() % kBlocks.size()];
    std::string content = Pick(random, kPlainText, 4);
    // One block in four gets a nested block inside it.
    if (random() % 4 == 0) {
      const BlockSyntax& inner = kBlocks[random() % kBlocks.size()];
      content += inner.opening + Pick(random, kPlainText, 2) + inner.closing;
    }
    page += outer.opening + content + outer.closing + Pick(random, kPlainText, 3);
  }
  return page;
}

using LiteralEquivalence = BlockProtection;

TEST_F(LiteralEquivalence, SeparationAndRecombinationMatchTheLiteralLoops) {
  // A fixed seed gives every run the same 6000 pages, so a failure reproduces.
  std::mt19937 random(20240611);
  int cut = 0, exact = 0;
  for (int round = 0; round < 6000; ++round) {
    // Even rounds build well-formed block pages, odd rounds up to 30 random tokens.
    const std::string page = round % 2 == 0 ? BlockPage(random) : Pick(random, kAnyToken, 30);
    const std::string& name = kNames[random() % kNames.size()];
    SCOPED_TRACE(Visible(page) + " in " + name);

    LiteralBlockProtection::Blocks expected;
    const std::string expectedPage = LiteralBlockProtection::Separation(page, "", name, expected);
    // Cleared before the fast separation, so the flag compared below belongs to this page.
    GlobalThings::isCorrupt = false;
    const std::string separated = PrepareHandling::Separation(page, "", name);
    ASSERT_EQ(Visible(separated), Visible(expectedPage));
    ASSERT_EQ(GlobalThings::isCorrupt, expected.corrupt);
    // The fast implementation's globals, in kKinds index order with textarea first, so index k
    // matches the literal Blocks arrays.
    const std::array<std::string*, LiteralBlockProtection::kKindCount> stores{
        &txaStr, &serStr, &scrStr, &appStr, &styStr, &preStr, &nooStr, &phpStr, &aspStr, &CFscrStr};
    const std::array<int, LiteralBlockProtection::kKindCount> counts{cntTxa, cntSer, cntScr, cntApp, cntSty,
                                                                     cntPre, cntNoo, cntPhp, cntAsp, cntCFScr};
    const std::array<bool, LiteralBlockProtection::kKindCount> balanced{
        TextareaTagsBalanced, ServerTagsBalanced, ScriptTagsBalanced, AppletTagsBalanced, StyleTagsBalanced,
        PreTagsBalanced,      NoopTagsBalanced,   PhpTagsBalanced,    AspTagsBalanced,    CFScriptTagsBalanced};
    for (std::size_t k = 0; k < LiteralBlockProtection::kKindCount; ++k) {
      ASSERT_EQ(Visible(*stores[k]), Visible(expected.stores[k])) << "kind " << k;
      ASSERT_EQ(counts[k], expected.counts[k]) << "kind " << k;
      ASSERT_EQ(balanced[k], expected.balanced[k]) << "kind " << k;
      // Counts cut kinds over all rounds, for the coverage check at the end.
      cut += balanced[k];
    }

    // Recorded before Recombination, which must leave the flag as separation set it.
    const bool separatedCleanly = !GlobalThings::isCorrupt;
    const std::string restored = PrepareHandling::Recombination(separated);
    ASSERT_EQ(Visible(restored), Visible(LiteralBlockProtection::Recombination(expectedPage, expected)));
    ASSERT_EQ(GlobalThings::isCorrupt, !separatedCleanly);
    // A "<" right before a closing goes.
    if (separatedCleanly && page.find("<</") == std::string::npos) {
      ASSERT_EQ(UnexpectedDifference(page, restored, tag2 == "SCRIPT"), "");
      ++exact;
    }
  }
  // The random pages reach the cutting and the round trip often enough to count.
  EXPECT_GT(cut, 3000);
  EXPECT_GT(exact, 2000);
}

}  // namespace
}  // namespace PrepareHandling
