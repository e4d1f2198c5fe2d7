// A whole synchronise after the user worked on the web folder: a page
// changed, a document added, an image deleted, a folder renamed in letter
// case, and empty folders left in the duplicate. Every change has its
// entry, in the order of the passes; the offer to optimize follows; once
// the page is optimized, the next synchronise has nothing to do.
#include "CorpusFiles.h"
#include "SyncFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using WholeSynchronise = SyncFixture;
using Strings = std::vector<std::string>;

TEST_F(WholeSynchronise, ReportsEachChangeAndOffersToOptimize) {
  for (const char* file : {"index.html", "Images/logo.png", "old.pdf"})
    MakeFile(std::string("website/site/") + file, "web");
  for (const char* file : {"index.html", "images/logo.png", "images/old.png", "old.pdf"})
    MakeFile(std::string("Optimizer Output/site/") + file, "web");
  Item("website/site/index.html")->SetModificationDate(WebDate() + std::chrono::minutes(5));
  MakeFile("website/site/new.pdf", "new");
  tree().MakeFolder("home/Optimizer Output/site/a/b/c");
  const auto webBefore = TreeState(Path("website"));

  Synchronise();

  EXPECT_EQ(Changes(), (Strings{
                           "Renamed folder 'images' in " + InOutput("site") + " to 'Images'.",
                           "File to be optimized yet - " + InWeb("index.html"),
                           "Added file " + InOutput("site/new.pdf"),
                           "Deleted orphaned file " + InOutput("site/Images/old.png"),
                           "Deleted orphaned folder " + InOutput("site/a/b/c/"),
                           "Deleted orphaned folder " + InOutput("site/a/b/"),
                           "Deleted orphaned folder " + InOutput("site/a/"),
                       }));
  EXPECT_EQ(Messages(),
            Strings{"The log shows files which need to be optimized yet. Do you want to optimize them now?"});
  EXPECT_EQ(tree().Names(kDuplicate), "Images,index.html,new.pdf,old.pdf");
  EXPECT_EQ(TreeState(Path("website")), webBefore);
  EXPECT_FALSE(GlobalThings::IsProcessing);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");

  // What the optimizing run would leave: the page's copy with its date.
  Item("Optimizer Output/site/index.html")->SetModificationDate(*Item("website/site/index.html")->ModificationDate());
  main->CodeField.SetText("");
  Synchronise();
  EXPECT_EQ(Changes(), Strings{});
  EXPECT_NE(main->CodeField.Text().find("No actions were required."), std::string::npos);
  EXPECT_EQ(TreeState(Path("website")), webBefore);
}

// The same on a copy of the real site, duplicated first as at start-up.
TEST_F(WholeSynchronise, BringsADuplicateOfTheCorpusInStep) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  namespace fs = std::filesystem;
  fs::remove(Path("website/site"));
  fs::copy(TestSupport::CorpusFolder(), Path("website/site"), fs::copy_options::recursive);
  RunOperation();
  ASSERT_TRUE(GlobalThings::dupReady);
  const std::string page = "html/introduction-to-html/getting-started/index.html";
  const std::string image = "html/multimedia-and-embedding/mdn-splash-page-finished/pattern.png";
  MakeFile("website/site/" + page, "<p>changed</p>", WebDate());
  MakeFile("website/site/docs/guide.pdf", "pdf");
  fs::remove(Path("website/site/" + image));
  fs::rename(Path("website/site/css/styling-text"), Path("website/site/css/Styling-Text"));
  tree().MakeFolder("home/Optimizer Output/site/x/y/z");
  const auto webBefore = TreeState(Path("website"));

  Synchronise();

  EXPECT_EQ(Changes(), (Strings{
                           "Renamed folder 'styling-text' in " + InOutput("site/css") + " to 'Styling-Text'.",
                           "Created folder " + InOutput("site/docs/"),
                           "Added file " + InOutput("site/docs/guide.pdf"),
                           "File to be optimized yet - " + InWeb(page),
                           "Deleted orphaned file " + InOutput("site/" + image),
                           "Deleted orphaned folder " + InOutput("site/x/y/z/"),
                           "Deleted orphaned folder " + InOutput("site/x/y/"),
                           "Deleted orphaned folder " + InOutput("site/x/"),
                       }));
  EXPECT_EQ(TreeState(Path("website")), webBefore);

  Item("Optimizer Output/site/" + page)->SetModificationDate(WebDate());
  main->CodeField.SetText("");
  Synchronise();
  EXPECT_EQ(Changes(), Strings{});
  EXPECT_EQ(TreeState(Path("website")), webBefore);
}

}  // namespace
