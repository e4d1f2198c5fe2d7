// Every HTML and PHP page of the corpus comes back from separation and
// recombination as it was, but for tag names in the page's tag case, and
// loses no block.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "BlockProtectionFixture.h"
#include "CorpusFiles.h"
#include "TagCaseDifferences.h"
#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

namespace PrepareHandling {
namespace {

using namespace BlockProtectionTesting;

// The page optimizer puts a CR in front of script openings before it
// separates a page; this puts one in front of every one.
std::string WithLineEndBeforeScripts(const std::string& page) {
  std::string result;
  const Platform::TextFinder finder("<script", Platform::CaseMode::IgnoreCase);
  std::size_t done = 0;
  for (std::size_t at = finder.FindIn(page); at != Platform::TextFinder::npos; at = finder.FindIn(page, at + 1)) {
    result.append(page, done, at - done);
    if (at == 0 || page[at - 1] != '\r') result += CR;
    done = at;
  }
  return result.append(page, done);
}

using CorpusRoundTrip = BlockProtection;

TEST_F(CorpusRoundTrip, EveryPageComesBackButForItsTagCase) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const std::vector<TestSupport::CorpusText> pages = TestSupport::CorpusTexts({".html", ".htm", ".php"});
  ASSERT_GT(pages.size(), 100u);
  int runs = 0, byteForByte = 0, flagged = 0, withBlocks = 0;
  for (const TestSupport::CorpusText& corpusPage : pages) {
    for (const std::string& page : {corpusPage.text, WithLineEndBeforeScripts(corpusPage.text)}) {
      SCOPED_TRACE(corpusPage.relativePath);
      GlobalThings::isCorrupt = false;
      const std::string separated = PrepareHandling::Separation(page, corpusPage.relativePath, corpusPage.name);
      const bool flaggedBySeparation = GlobalThings::isCorrupt;
      const bool cut = ServerTagsBalanced || ScriptTagsBalanced || AppletTagsBalanced || StyleTagsBalanced ||
                       PreTagsBalanced || NoopTagsBalanced || PhpTagsBalanced || AspTagsBalanced ||
                       CFScriptTagsBalanced;
      const std::string restored = PrepareHandling::Recombination(separated);

      EXPECT_EQ(GlobalThings::isCorrupt, flaggedBySeparation) << "a block could not be put back";
      EXPECT_EQ(UnexpectedDifference(page, restored, tag2 == "SCRIPT"), "");
      ++runs;
      byteForByte += restored == page;
      flagged += flaggedBySeparation;
      withBlocks += cut;
    }
  }
  std::cout << runs << " separations of " << pages.size() << " pages: " << withBlocks << " with blocks cut, "
            << byteForByte << " back byte for byte, " << flagged << " flagged\n";
  EXPECT_GT(withBlocks, 300);
}

}  // namespace
}  // namespace PrepareHandling
