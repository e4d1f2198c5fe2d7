// Cutting PHP and ASP code: quoted delimiters, the line-end retry, the
// name gate and what the two kinds leave.
#include <gtest/gtest.h>

#include <string>

#include "BlockProtectionFixture.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"

namespace PrepareHandling {
namespace {

using namespace BlockProtectionTesting;

using CodeBlocks = BlockProtection;

// The quoted "<?xml" stays inside the cut block. The page keeps one placeholder, phpStr holds the
// block starting with "?" and C6, and cntPhp is 3 after one block.
TEST_F(CodeBlocks, CutsPhpCodeLeavingItsQuotedOpeningInTheBlock) {
  const std::string page = "<?php $x = '<?xml'; ?>" + CR;
  EXPECT_EQ(PrepareHandling::Separation(page, "", "a.php"), "<^7@q3pqrefg3" + C6 + ">" + CR);
  EXPECT_EQ(phpStr, "?" + C6 + "php $x = '<?xml'; ");
  EXPECT_EQ(cntPhp, 3);
  EXPECT_TRUE(PhpTagsBalanced);
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

// The first "?>" lies inside a string. The retry takes the closing that ends the line, so the
// whole statement goes into one block.
TEST_F(CodeBlocks, RetriesWithTheClosingsThatEndALine) {
  const std::string page = "<?php echo \"?>\"; ?>" + CR;
  EXPECT_EQ(PrepareHandling::Separation(page, "", "a.php"), "<^7@q3pqrefg3" + C6 + ">" + CR);
  EXPECT_EQ(phpStr, "?" + C6 + "php echo \"?>\"; ");
  EXPECT_EQ(cntPhp, 3);
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

// The two placeholders differ only in their number, 3 then 5. phpStr joins the two blocks with a
// separator, and cntPhp reaches 5.
TEST_F(CodeBlocks, CutsTwoPhpBlocksIntoTheDocumentedLayout) {
  const std::string page = "<p>" + CR + "<?php echo 1; ?>" + CR + "<b>" + CR + "<?php echo 2; ?>" + CR;
  EXPECT_EQ(PrepareHandling::Separation(page, "", "a.php"),
            "<p>" + CR + "<^7@q3pqrefg3" + C6 + ">" + CR + "<b>" + CR + "<^7@q3pqrefg5" + C6 + ">" + CR);
  EXPECT_EQ(phpStr, "?" + C6 + "php echo 1; <^7@q3qrsfgh4?php echo 2; ");
  EXPECT_EQ(cntPhp, 5);
}

// Each unbalanced row sets isCorrupt, clears PhpTagsBalanced and leaves phpStr empty. The page
// keeps its code, with C6 added after each "<" of "<?" and "<" put in place of each closing's "?".
TEST_F(CodeBlocks, FlagsPhpCodeWhoseDelimitersDoNotPairUp) {
  const struct {
    const char* name;
    std::string page, expected;
    int count;
  } cases[] = {
      {"retry finds no closing at a line end", "<?php echo \"?>\"; ?>", "<?" + C6 + "php echo \"?>\"; ?>", 2},
      {"only quoted closings", "a ?>' b", "a ?>' b", 1},
      {"an opening inside a string", "<?php echo \"<?xml v=1 ?>\"; ?>" + CR,
       "<?" + C6 + "php echo \"<?xml v=1 <" + C6 + ">\"; <" + C6 + ">" + CR, 5},
      // The later opening's "?" would be the closing's too.
      {"opening and closing sharing their question mark", "<?a?>" + CR + "<?>" + CR,
       "<?" + C6 + "a<" + C6 + ">" + CR + "<<" + C6 + ">" + CR, 5},
  };
  for (const auto& c : cases) {
    // Reset for each row, because SetUp runs only once for the whole table.
    GlobalThings::isCorrupt = false;
    EXPECT_EQ(PrepareHandling::Separation(c.page, "", "a.php"), c.expected) << c.name;
    EXPECT_TRUE(GlobalThings::isCorrupt) << c.name;
    EXPECT_FALSE(PhpTagsBalanced) << c.name;
    EXPECT_EQ(phpStr, "") << c.name;
    EXPECT_EQ(cntPhp, c.count) << c.name;
  }
}

// Unlike the rows above, a page with no closing at all is returned unchanged and is not flagged.
TEST_F(CodeBlocks, LeavesAPageWithoutPhpClosingAlone) {
  EXPECT_EQ(PrepareHandling::Separation("<?php echo 1;", "", "a.php"), "<?php echo 1;");
  EXPECT_FALSE(GlobalThings::isCorrupt);
  EXPECT_EQ(cntPhp, 0);
}

TEST_F(CodeBlocks, CutsAnXmlDeclarationAsPhp) {
  EXPECT_EQ(PrepareHandling::Separation("<?xml version=\"1.0\"?>" + CR + "<a/>", "", "a.xml"),
            "<^7@q3pqrefg3" + C6 + ">" + CR + "<a/>");
  EXPECT_EQ(phpStr, "?" + C6 + "xml version=\"1.0\"");
}

TEST_F(CodeBlocks, ClosingInsideTheFirstOpeningIsNoClosing) {
  // The ">" right after the first "<?" does not close it; the block ends at the later "?>".
  EXPECT_EQ(PrepareHandling::Separation("<?>x?>", "", "a.php"), "<^7@q3pqrefg3" + C6 + ">");
  EXPECT_EQ(phpStr, "?" + C6 + ">x");
}

// The page's own C5 is replaced by "\x0E\x15". Recombination then gives back the exact page, both
// C5 and quoted delimiters included.
TEST_F(CodeBlocks, NeverTakesThePagesOwnTextForItsQuoteStandIns) {
  const std::string page = "#@%*()& &*%$#@ <?php $a = '<?'; $b = '?>'; ?>" + CR + "x" + C5 + "1";
  const std::string result = PrepareHandling::Separation(page, "", "a.php");
  // The page's own Chr(5) waits behind a stand-in of its own.
  EXPECT_EQ(result, "#@%*()& &*%$#@ <^7@q3pqrefg3" + C6 + ">" + CR + "x\x0E\x15" + "1");
  EXPECT_EQ(phpStr, "?" + C6 + "php $a = '<?'; $b = '?>'; ");
  EXPECT_EQ(PrepareHandling::Recombination(result), page);
}

// PHP inside a script block goes into scrStr with the script, and nothing is counted as PHP.
TEST_F(CodeBlocks, NeverSeesPhpInsideAScriptBlock) {
  const std::string page = "<p>" + CR + "<script><?php echo 1; ?></script>";
  PrepareHandling::Separation(page, "", "a.php");
  EXPECT_EQ(scrStr, "script" + C6 + "><?php echo 1; ?>");
  EXPECT_EQ(phpStr, "");
  EXPECT_EQ(cntPhp, 0);
}

// ASP code is cut for ".asp", ".ASPX" (so the test is not case-sensitive), ".jsp", and a page
// below a "shop.asp" folder. Each call gives the same aspStr and a count of 5, while a plain
// "index.html" page is left as it is.
TEST_F(CodeBlocks, CutsAspCodeOnlyFromAspAndJspPages) {
  const std::string page = "<p><% x = 1 %>" + CR + "'<%= y %>";
  const std::string cut = "<p><^7@q3stuhij" + C6 + "3" + C5 + ">" + CR + "'<^7@q3stuhij" + C6 + "5" + C5 + ">";
  for (const auto& [path, name] :
       {std::pair{"", "index.asp"}, {"", "index.ASPX"}, {"", "page.jsp"}, {"shop.asp/index.html", "index.html"}}) {
    EXPECT_EQ(PrepareHandling::Separation(page, path, name), cut) << path << name;
    EXPECT_EQ(aspStr, "%" + C5 + " x = 1 <^7@q3tuvijk" + C6 + "4%= y ");
    EXPECT_EQ(cntAsp, 5);
  }
  EXPECT_EQ(PrepareHandling::Separation(page, "", "index.html"), page);
  EXPECT_FALSE(AspTagsBalanced);
  EXPECT_FALSE(GlobalThings::isCorrupt);
}

// PHP is cut first, and the ASP cut then works around the PHP placeholder without taking it for
// ASP.
TEST_F(CodeBlocks, CutsAspCodeAroundThePhpPlaceholders) {
  const std::string page = "<?php a(); ?>" + CR + "<% b %>" + CR;
  EXPECT_EQ(PrepareHandling::Separation(page, "", "x.asp"),
            "<^7@q3pqrefg3" + C6 + ">" + CR + "<^7@q3stuhij" + C6 + "3" + C5 + ">" + CR);
  EXPECT_EQ(phpStr, "?" + C6 + "php a(); ");
  EXPECT_EQ(aspStr, "%" + C5 + " b ");
}

}  // namespace
}  // namespace PrepareHandling
