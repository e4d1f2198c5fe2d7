// The finish of a run: percentages and the speed figure, the summary rows,
// the status row of an empty Log, the idle state afterwards, also after a
// failure.
#include "RunFixture.h"
#include "core/RunControls.h"
#include "optimizers/RunTotals.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/text/Strings.h"
#include "platform/ui/PopupMenu.h"
#include "run/ProcessThread.h"
#include "run/RunSummary.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each row is part, whole, expected percent: 1/3 gives 33 and 2/3 gives 67, while 1/200 and -1/200
// sit exactly on a half and go to 1 and -1, away from zero. A zero whole gives 0 whatever the
// part, and 6'000'000'000 over itself shows that inputs beyond 32 bits still give 100.
TEST(RunSummaryFigures, PercentagesRoundHalvesAwayFromZeroAndAZeroDivisorGivesZero) {
  struct Case {
    std::int64_t part, whole;
    std::int32_t percent;
  };
  for (const Case& c : {Case{2500, 10000, 25}, Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 200, 1}, Case{-1, 200, -1},
                        Case{7, 0, 0}, Case{0, 0, 0}, Case{6'000'000'000, 6'000'000'000, 100}}) {
    EXPECT_EQ(RunSummary::WholePercent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
  }
}

// Each pair is a percent and the speed figure expected for it, not a rule: the figure is not
// monotonic, falling from 99 at 64 to 90 at 65, and 112 gives 100.
TEST(RunSummaryFigures, SpeedFigureIsReducedAtMostFiveTimes) {
  const std::pair<int, int> cases[] = {{0, 0},   {20, 31}, {25, 38},  {64, 99},  {65, 90},
                                       {70, 97}, {80, 99}, {100, 90}, {112, 100}};
  for (const auto& [percent, figure] : cases) EXPECT_EQ(RunSummary::SpeedFigure(percent), figure) << percent;
}

// Puts the window in the state of a run still going (processing flag set, Stop enabled, controls
// disabled, both timers off), so each change FinishProcess makes back to idle can be seen.
class Completion : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    tree.MakeFolder("logs");
    // Points the History Log at the tree's "logs" folder, so tree.Names shows whether the finish
    // wrote it.
    GlobalThings::LogPath = tree.PathOf("logs") + "/";
    GlobalThings::savePath = "/saved/";
    GlobalThings::IsProcessing = true;
    main->StopButtonPressed = false;
    main->SaveOptFileError = false;
    // Both timers start off, so Single mode afterwards proves FinishProcess armed them.
    main->Timer7.SetMode(Platform::TimerMode::Off);
    main->Timer8.SetMode(Platform::TimerMode::Off);
    main->StopProcessButton.SetEnabled(true);
    GlobalThings::DisableControls();
  }

  // What every finish must leave, whether it was plain, stopped or failed: flags cleared, Stop
  // disabled, Select enabled and Timer8 armed once.
  void ExpectIdle(const char* name) const {
    EXPECT_FALSE(GlobalThings::IsProcessing) << name;
    EXPECT_FALSE(main->StopButtonPressed) << name;
    EXPECT_FALSE(GlobalThings::isDupSmartHandling) << name;
    EXPECT_FALSE(main->StopProcessButton.Enabled()) << name;
    EXPECT_TRUE(main->SelectButton.Enabled()) << name;
    EXPECT_EQ(main->Timer8.Mode(), Platform::TimerMode::Single) << name;
  }

  ProcessThread thread;
  Platform::ScopedDialogResponder dialogs;
};

// Traced: 2500 saved of a 10000-byte web size gives totalWebPercent 25; of the 20000 original
// bytes it is 12.5, which rounds to 13. The speed row's 38% matches SpeedFigure(25) in the table
// above.
TEST_F(Completion, PlainWholeWebFolderRunGetsTheSummaryRowsAndTheOffer) {
  main->SelectWebFolder.SetValue(true);
  main->LogList.AddRow("site/a.html");
  OptimizeModule::totalSaved = 2500;
  OptimizeModule::webSize = 10000;
  OptimizeModule::origSize = 20000;

  thread.FinishProcess();

  // The one file row plus five summary rows.
  ASSERT_EQ(main->LogList.ListCount(), 6);
  const std::vector<std::vector<std::string>> summary = {
      {"", "", ""},
      {"Original Total Size (Web Files): 10000   Total Bytes Saved & Percentage Saved: ", "2500", "25"},
      {"", "", ""},
      {"Average load and display time of your site is 38% faster", "", ""},
      {"", "", ""}};
  // Row 0 is the file row, so summary row n is checked against summary[n-1]; only row 4, the speed
  // line, is bold.
  for (int row = 1; row < 6; ++row) {
    EXPECT_EQ(
        (std::vector<std::string>{main->LogList.Cell(row, 0), main->LogList.Cell(row, 1), main->LogList.Cell(row, 2)}),
        summary[static_cast<std::size_t>(row - 1)]);
    EXPECT_EQ(main->LogList.CellBold(row, 0), row == 4);
  }
  EXPECT_EQ(OptimizeModule::totalPercent, 13);
  EXPECT_EQ(OptimizeModule::totalWebPercent, 25);
  EXPECT_EQ(main->Timer7.Mode(), Platform::TimerMode::Single);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  EXPECT_EQ(main->CurrentProcess.Text(), "Status:");
  EXPECT_EQ(main->HideButton.Caption(), "Hi&de Current Log");
  EXPECT_EQ(main->savedSavePath, "/saved/");
  EXPECT_TRUE(main->LogSorting);
  EXPECT_EQ(main->LogList.Heading(0), "File");
  EXPECT_EQ(tree.Names("logs"), "OptimizerLog");
  ExpectIdle("plain run");
}

// Totals of 1 over 3 still give 33, but the Log keeps only its file row and Timer7 stays off, so
// no summary and no offer for any of these kinds.
TEST_F(Completion, OtherRunsGetNoSummaryAndNoOffer) {
  struct Case {
    const char* name;
    bool file, folder, smartHandling, synchroniser;
  };
  for (const Case& c :
       {Case{"single file", true, false, false, false}, Case{"folder", false, true, false, false},
        Case{"Smart Handling", false, false, true, false}, Case{"synchroniser", false, false, false, true}}) {
    // Tearing down and setting up again gives each row fresh windows and globals.
    TearDown();
    SetUp();
    (c.file ? main->SelectAFile : c.folder ? main->SelectAFolder : main->SelectWebFolder).SetValue(true);
    main->SmartHandlingOn.SetValue(c.smartHandling);
    GlobalThings::isDupSmartHandling = c.synchroniser;
    main->LogList.AddRow("site/a.html");
    OptimizeModule::totalSaved = 1;
    OptimizeModule::webSize = 3;

    thread.FinishProcess();

    EXPECT_EQ(main->LogList.ListCount(), 1) << c.name;
    EXPECT_EQ(OptimizeModule::totalWebPercent, 33) << c.name;
    EXPECT_EQ(main->Timer7.Mode(), Platform::TimerMode::Off) << c.name;
    ExpectIdle(c.name);
  }
}

// No row is added, so the Log is empty and FinishProcess writes one row saying why. A stop or a
// run with no web files ends "Aborted"; every other row ends "Finished".
TEST_F(Completion, EmptyLogSaysWhy) {
  struct Case {
    const char* name;
    bool smartHandling, stopped, jpeg, png, file;
    const char* mode;  // the Smart Handling mode's radio button
    std::string row, status;
  };
  const Case cases[] = {
      {"stopped with Smart Handling", true, true, true, true, false, "DateTime", "- Aborted by user", "Aborted"},
      {"both image kinds on", true, false, true, true, false, "DateToday",
       "- Smart Handling is on. No files have been changed today -", "Finished"},
      {"both off", true, false, false, false, false, "DateTime",
       "- Optimizing JPEG and PNG Images is off. No files have been changed -", "Finished"},
      {"since a date", true, false, true, true, false, "DateDefined",
       "- Smart Handling is on. No files have been changed since <date> -", "Finished"},
      {"JPEG off", true, false, false, true, false, "FileSize",
       "- Optimizing JPEG Images is off. No files have been changed in size -", "Finished"},
      {"PNG off", true, false, true, false, false, "DateTime",
       "- Optimizing PNG Images is off. No files have been changed -", "Finished"},
      {"no web files", false, false, true, true, false, "DateTime", "- No web files were found -", "Aborted"},
      {"single file", false, false, true, true, true, "DateTime", "- site/pages/a.html", "Finished"},
      {"stopped without Smart Handling", false, true, true, true, false, "DateTime", "- ", "Aborted"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    (c.file ? main->SelectAFile : main->SelectWebFolder).SetValue(true);
    main->SmartHandlingOn.SetValue(c.smartHandling);
    main->StopButtonPressed = c.stopped;
    prefs->Find<Platform::CheckBox>("OptimizeJPEGimages").SetValue(c.jpeg);
    prefs->Find<Platform::CheckBox>("OptimizePNGimages").SetValue(c.png);
    prefs->Find<Platform::RadioButton>(c.mode).SetValue(true);
    // The single-file row is built from this Level under the web folder's name, giving "-
    // site/pages/a.html".
    thread.Level = "pages/a.html";

    thread.FinishProcess();

    // The "since a date" message carries the Preferences date field's text, so the expectation is
    // completed from it here.
    const std::string row = Platform::Replace(c.row, "<date>", prefs->RealDateField.Text());
    ASSERT_EQ(main->LogList.ListCount(), 1) << c.name;
    EXPECT_EQ(main->LogList.Cell(0, 0), row) << c.name;
    EXPECT_EQ(main->CurrentProcessString.Text(), c.status) << c.name;
    EXPECT_TRUE(thread.noFilesAvailable) << c.name;
    EXPECT_NE(main->HideButton.Caption(), "Hi&de Current Log") << c.name;
    // An empty Log writes no History Log.
    EXPECT_EQ(tree.Names("logs"), "") << c.name;
    // The hint follows the row: any "No files have been changed" message gets the Smart Handling
    // hint, all others the general one.
    EXPECT_EQ(main->Hints.Text(), row.find("No files have been changed") != std::string::npos
                                      ? "Smart Handling is on. No files needed to be optimized because no files "
                                        "have been changed."
                                      : "Select the line in the Log that refers to the file you want to view.")
        << c.name;
    ExpectIdle(c.name);
  }
}

// With levelTest set, the finish clears the flag and moves the PNG level back from index 2 to 1,
// even though the Log has no rows.
TEST_F(Completion, LevelTestPutsThePngLevelBackEvenWithAnEmptyLog) {
  OptimizeModule::levelTest = true;
  prefs->Find<Platform::PopupMenu>("PNGcompressionLevel").SetListIndex(2);
  thread.FinishProcess();
  EXPECT_FALSE(OptimizeModule::levelTest);
  EXPECT_EQ(prefs->Find<Platform::PopupMenu>("PNGcompressionLevel").ListIndex(), 1);
}

// A stop and the synchroniser flag are both set here, so ExpectIdle also shows they are cleared
// after the failure.
TEST_F(Completion, AFailureStillLeavesTheWindowIdle) {
  main->SelectWebFolder.SetValue(true);
  main->LogList.AddRow("site/a.html");
  main->StopButtonPressed = true;
  GlobalThings::isDupSmartHandling = true;
  // The History Log cannot be opened for appending.
  tree.MakeFolder("logs/OptimizerLog");

  thread.FinishProcess();

  // Exactly one dialog: the failure is reported once and the finish goes on to restore the window.
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].message, "An unexpected error occurred while finishing the operation.");
  ExpectIdle("failure");
}

}  // namespace
