// The Log row's cells, the running total, live scrolling and the removal
// of an output that could not take its source's name.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "optimizers/RunTotals.h"
#include "page/LogRow.h"
#include "page/PageCall.h"

namespace {

using OptimizeModule::OutputOutcome;
using OptimizeModule::PageCall;
using PageTesting::LogRow;
using PageTesting::PageSite;

using LogRows = PageSite;

TEST_F(LogRows, CellsAndTotalFollowTheSaving) {
  struct Case {
    const char* name;
    PageCall call;
    bool excluded;
    LogRow row;
    std::int64_t added;
  };
  const Case cases[] = {
      {"a quarter", {.origLength = 5000, .newLength = 3766, .doText = true}, false, {"f", "  1234", "25"}, 1234},
      {"seven of a thousand", {.origLength = 1000, .newLength = 993, .doText = true}, false, {"f", "     7", " 1"}, 7},
      {"four of a thousand", {.origLength = 1000, .newLength = 996, .doText = true}, false, {"f", "     4", " 0"}, 4},
      {"a half rounds up", {.origLength = 8, .newLength = 7, .doText = true}, false, {"f", "     1", "13"}, 1},
      {"grown", {.origLength = 100, .newLength = 120, .doText = true}, false, {"f", "     0", " 0"}, 0},
      {"all", {.origLength = 50, .newLength = 0, .doText = true}, false, {"f", "    50", "100"}, 50},
      {"seven digits",
       {.origLength = 2000000, .newLength = 765433, .doText = true},
       false,
       {"f", "1234567", "62"},
       1234567},
      {"beyond 4 GB",
       {.origLength = 6000000000, .newLength = 1000000000, .doText = true},
       false,
       {"f", "5000000000", "83"},
       5000000000},
      {"empty", {.origLength = 0, .newLength = 0, .doText = true}, false, {"f", "     0", " 0"}, 0},
      {"JPEG switched off",
       {.origLength = 900, .newLength = 100, .isImage = true, .jpegOff = true},
       false,
       {"f", "(cancelled)", " 0"},
       0},
      {"PNG switched off",
       {.origLength = 900, .newLength = 100, .isImage = true, .pngOff = true},
       false,
       {"f", "(cancelled)", " 0"},
       0},
      {"PNG too large to optimize",
       {.origLength = 900, .newLength = 900, .isImage = true, .tooLargeToOptimize = true},
       false,
       {"f", "(too large)", " 0"},
       0},
      {"images only", {.origLength = 900, .newLength = 900, .doText = false}, false, {"f", "(cancelled)", " 0"}, 0},
      {"excluded", {.origLength = 900, .newLength = 100, .doText = true}, true, {"f", "(excluded)", " 0"}, 0},
      {"source copied",
       {.origLength = 900, .newLength = 100, .doText = true, .outcome = OutputOutcome::SourceCopy},
       false,
       {"f", "     0", " 0"},
       0},
      {"not saved",
       {.origLength = 900, .newLength = 100, .doText = true, .outcome = OutputOutcome::NotSaved},
       true,
       {"f", "(not saved)", " 0"},
       0},
  };
  for (Case c : cases) {
    Main().LogList.DeleteAllRows();
    GlobalThings::noHandling = c.excluded;
    OptimizeModule::totalSaved = 10;
    c.call.logLabel = "f";
    OptimizeModule::AddLogRow(c.call);
    EXPECT_EQ(Rows(), std::vector<LogRow>{c.row}) << c.name;
    EXPECT_EQ(OptimizeModule::totalSaved, 10 + c.added) << c.name;
  }
  GlobalThings::noHandling = false;
}

TEST_F(LogRows, LiveScrollBringsTheNewestRowIntoViewButNotForAnExcludedFile) {
  Main().Show();
  for (int row = 0; row < 200; ++row) Main().LogList.AddRow("earlier");
  Main().LogList.SetScrollPosition(0);
  PageCall call{.origLength = 10, .newLength = 5, .doText = true, .logLabel = "f"};

  Prefs().LiveScroll.SetValue(false);
  OptimizeModule::AddLogRow(call);
  EXPECT_EQ(Main().LogList.ScrollPosition(), 0);

  Prefs().LiveScroll.SetValue(true);
  GlobalThings::noHandling = true;
  OptimizeModule::AddLogRow(call);
  EXPECT_EQ(Main().LogList.ScrollPosition(), 0);

  GlobalThings::noHandling = false;
  OptimizeModule::AddLogRow(call);
  EXPECT_GT(Main().LogList.ScrollPosition(), 150);
}

TEST_F(LogRows, AnOutputThatKeptAnotherNameIsDeletedButACaseDifferenceIsKept) {
  struct Case {
    std::string outputName;
    bool kept;
  };
  const Case cases[] = {{"Page.HTML", true}, {"page.html ", false}, {"other.html", false}};
  GlobalThings::PageName = "page.html";
  for (const Case& c : cases) {
    tree.MakeFile("out/site/" + c.outputName, "output");
    GlobalThings::OptFile = tree.Item("out/site/" + c.outputName);
    OptimizeModule::DeleteStrayOutput();
    EXPECT_EQ(GlobalThings::OptFile->Exists(), c.kept) << c.outputName;
    GlobalThings::OptFile->Delete();
  }
}

TEST_F(LogRows, AnOutputThatIsAFolderIsNeverDeleted) {
  GlobalThings::PageName = "page.html";
  GlobalThings::OptFile = tree.Item("out/site");
  OptimizeModule::DeleteStrayOutput();
  EXPECT_TRUE(tree.Item("out/site")->Directory());
}

}  // namespace
