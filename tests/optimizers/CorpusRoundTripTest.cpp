// Every HTML and PHP page of the corpus comes back from separation and
// recombination as it was, but for tag names in the page's tag case, and
// loses no block; a page whose placeholders were deleted or damaged in
// between comes back as it was or is flagged.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <ranges>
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

// Deletes one placeholder of the separated page, or changes one of its
// bytes, or deletes every one of them.
void Damage(std::string& separated, std::mt19937& random) {
  std::vector<std::size_t> placeholders;
  for (std::size_t at = separated.find("<^7@q3"); at != std::string::npos; at = separated.find("<^7@q3", at + 1))
    placeholders.push_back(at);
  const std::size_t at = placeholders[random() % placeholders.size()];
  switch (random() % 4) {
    case 0:
      separated.erase(at, 6);
      break;
    case 1:
      separated.erase(at,
                      std::min<std::size_t>(separated.find_first_not_of("0123456789", at + 12), separated.size()) - at);
      break;
    case 2:
      separated[at + 6 + random() % 7] = '9';
      break;
    default:
      for (std::size_t p : placeholders | std::views::reverse) separated.erase(p, 6);
  }
}

TEST_F(CorpusRoundTrip, APageWithDamagedPlaceholdersComesBackWholeOrFlagged) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const std::vector<TestSupport::CorpusText> pages = TestSupport::CorpusTexts({".html", ".htm", ".php"});
  std::mt19937 random(20);
  int damaged = 0, flagged = 0;
  for (const TestSupport::CorpusText& corpusPage : pages) {
    const std::string page = WithLineEndBeforeScripts(corpusPage.text);
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(corpusPage.relativePath + " round " + std::to_string(round));
      GlobalThings::isCorrupt = false;
      std::string separated = PrepareHandling::Separation(page, corpusPage.relativePath, corpusPage.name);
      if (GlobalThings::isCorrupt || separated.find("<^7@q3") == std::string::npos) break;
      Damage(separated, random);
      const std::string restored = PrepareHandling::Recombination(separated);
      ++damaged;
      flagged += GlobalThings::isCorrupt;
      if (!GlobalThings::isCorrupt) {
        EXPECT_EQ(UnexpectedDifference(page, restored, tag2 == "SCRIPT"), "");
      }
    }
  }
  std::cout << damaged << " damaged separations, " << flagged << " flagged\n";
  EXPECT_GT(damaged, 300);
}

}  // namespace
}  // namespace PrepareHandling
