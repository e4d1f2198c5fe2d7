// The Refresh/Sync Log, byte for byte, on a fixed clock in the C locale:
// headings, the fixed lines of a refresh, the closing lines after a stop or
// none, the offer to optimize, reports in a row, and the pane emptied when
// it holds what it cannot show.
#include "DuplicateFixture.h"
#include "core/GlobalThings.h"
#include "duplicate/SyncLog.h"
#include "platform/text/Date.h"
#include "platform/text/Strings.h"

#include <QScrollBar>
#include <QTextEdit>

#include <clocale>
#include <string>

namespace {

class SyncLogFixture : public DuplicateFixture {
 protected:
  void SetUp() override {
    DuplicateFixture::SetUp();
    savedLocale_ = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    // A site with its duplicate in step, made as at start-up.
    MakeSite();
    RunOperation();
    GlobalThings::dupReady = false;
  }
  void TearDown() override {
    std::setlocale(LC_TIME, savedLocale_.c_str());
    DuplicateFixture::TearDown();
  }

  const Platform::ScopedCurrentDate clock_{Platform::Date(2026, 12, 13, 1, 2, 3)};

 private:
  std::string savedLocale_;
};

using RefreshSyncLog = SyncLogFixture;

const std::string kRule = std::string(68, '-');
const std::string kSyncHeading = "SYNCHRONIZE DUPLICATE WEB FOLDER LOG  12/13/2026 - 01:02:03\r\r";
const std::string kRefreshHeading = "REFRESH DUPLICATE WEB FOLDER LOG  12/13/2026 - 01:02:03\r\r";
const std::string kRefreshLines =
    "Deleted the old duplicate web folder.\rCreated a new duplicate web folder in the Optimizer Output "
    "folder.\rRemoved all resource forks from the duplicate files.\r";
const std::string kAttention =
    " \r\rATTENTION: Files indicated as to be optimized yet should be optimized now,\rby selecting 'Entire Web "
    "Folder' and 'Smart Handling' in Date + Time mode.\r";

TEST_F(RefreshSyncLog, WritesTheReportOfEachOperation) {
  struct Case {
    const char* name;
    bool refresh, stopped;
    // Expected:
    std::string report;
    const char* status;
    const char* hideCaption;
  };
  const Case cases[] = {
      {"synchronise, nothing to do", false, false, kSyncHeading + " \rNo actions were required.\r \r" + kRule + "\r",
       "Finished", "Hi&de Sync Log"},
      {"synchronise stopped before any entry", false, true,
       kSyncHeading + " \rAborted by user. No actions were required so far.\r \r" + kRule + "\r", "Aborted",
       "Hi&de Sync Log"},
      {"refresh", true, false, kRefreshHeading + kRefreshLines + " \r" + kRule + "\r", "Finished", "Hi&de Refresh Log"},
      // The stop leaves the new duplicate unfinished: the lines say so.
      {"refresh stopped", true, true,
       kRefreshHeading +
           "Deleted the old duplicate web folder.\rCould not copy all of your web folder into the new duplicate web "
           "folder.\r \rAborted by user.\r \r" +
           kRule + "\r",
       "Aborted", "Hi&de Refresh Log"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    (c.refresh ? main->RefreshDupWebFolder : main->SyncDupWebFolder) = true;
    if (c.stopped) {
      RunOperationStoppedWhen([] { return GlobalThings::IsProcessing; });
    } else {
      RunOperation();
    }
    EXPECT_EQ(main->CodeField.Text(), c.report) << c.name;
    EXPECT_EQ(main->PrintField.Text(), c.report) << c.name;
    EXPECT_EQ(main->CurrentProcessString.Text(), c.status) << c.name;
    EXPECT_EQ(main->HideButton.Caption(), c.hideCaption) << c.name;
    EXPECT_TRUE(main->HideButton.Enabled()) << c.name;
    EXPECT_TRUE(main->CodeField.Visible()) << c.name;
    EXPECT_FALSE(main->LogList.Visible()) << c.name;
    EXPECT_FALSE(main->SyncDupWebFolder || main->RefreshDupWebFolder) << c.name;
    EXPECT_FALSE(GlobalThings::writeToEventLog) << c.name;
    EXPECT_FALSE(GlobalThings::dupReady) << c.name;
  }
}

TEST_F(RefreshSyncLog, FollowsTheReportBeforeUnlessThePaneHoldsWhatItCannotShow) {
  struct Case {
    const char* name;
    std::string before;
    bool kept;
  };
  const Case cases[] = {
      {"an earlier report", kSyncHeading + " \rNo actions were required.\r \r" + kRule + "\r", true},
      {"\"<\"", "Deleted orphaned file Optimizer Output/site/<b>.html\r", false},
      {"\"{\"", "a {\r", false},
      {"\"-rw\"", "-rw-r--r-- 1 anna\r", false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    main->CodeField.SetText(c.before);
    main->SyncDupWebFolder = true;
    RunOperation();
    const std::string report = kSyncHeading + " \rNo actions were required.\r \r" + kRule + "\r";
    EXPECT_EQ(main->CodeField.Text(), (c.kept ? c.before : std::string()) + report) << c.name;
  }
}

// Reports in a row, the user's caret left at the top each time: the pane
// shows the newest report's end, not the oldest report.
TEST_F(RefreshSyncLog, EachNewReportIsShownToItsEnd) {
  main->Show();
  main->CodeField.SetVisible(true);
  for (int report = 1; report <= 8; ++report) {
    main->CodeField.SetSelStart(0);
    main->SyncDupWebFolder = true;
    RunOperation();
    EXPECT_EQ(main->CodeField.SelStart(), Platform::Len(main->CodeField.Text())) << report;
  }
  const int lastLine = main->CodeField.LineNumAtCharPos(Platform::Len(main->CodeField.Text()));
  EXPECT_GT(main->CodeField.ScrollPosition(), 0);
  EXPECT_LE(main->CodeField.ScrollPosition(), lastLine);
  const QTextEdit* area = main->CodeField.QtArea();
  // Scrolled down to the caret on the empty last line, short of the margin below it.
  EXPECT_NEAR(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum(),
              area->fontMetrics().lineSpacing());
}

TEST_F(RefreshSyncLog, OffersToOptimizeTheFilesStillToBeOptimized) {
  const std::string question = "The log shows files which need to be optimized yet. Do you want to optimize them now?";
  for (const char* answer : {"Cancel", "Optimize"}) {
    TearDown();
    SetUp();
    prefs->DateToday.SetValue(true);
    const std::string modeBefore = main->SmartModeDisplay.Text();
    GlobalThings::needsOptimizing = true;
    main->SyncDupWebFolder = true;
    dialogs().Answer(question, answer);

    RunOperation();

    // The run the offer starts takes the pages the start-up copied, which
    // wait for their optimization, and may ask questions of its own.
    ASSERT_GE(Messages().size(), 1u) << answer;
    EXPECT_EQ(Messages().front(), question) << answer;
    EXPECT_EQ(dialogs().Requests().front().buttons.size(), 2u) << answer;
    EXPECT_FALSE(GlobalThings::needsOptimizing) << answer;
    const std::string report = kSyncHeading + kAttention + " \rNo actions were required.\r \r" + kRule + "\r";
    if (std::string(answer) == "Cancel") {
      EXPECT_EQ(Messages().size(), 1u);
      EXPECT_EQ(main->CodeField.Text(), report);
      EXPECT_EQ(main->SmartModeDisplay.Text(), modeBefore);
      EXPECT_TRUE(prefs->DateToday.Value());
      EXPECT_FALSE(GlobalThings::isDupSmartHandling);
    } else {
      EXPECT_EQ(
          main->CodeField.Text(),
          report + " \rATTENTION: Files that needed to be optimized have been optimized right away.\r" + kRule + "\r");
      EXPECT_TRUE(prefs->DateTime.Value());
      EXPECT_TRUE(main->SelectWebFolder.Value());
      EXPECT_TRUE(main->LogList.Visible());
    }
  }
}

// A line break in a name would start a line of its own; the Optimizer
// Output folder's path is shown by its name.
TEST_F(RefreshSyncLog, ShowsEntriesOnOneLineEach) {
  GlobalThings::writeToEventLog = false;
  SyncLog::AppendEntry("Removed resource fork from ", GlobalThings::OptimizerOutputPath + "site/a\rb\nc.html");
  EXPECT_EQ(main->CodeField.Text(), "Removed resource fork from Optimizer Output/site/a\\rb\\nc.html\r");
  EXPECT_TRUE(GlobalThings::writeToEventLog);
}

}  // namespace
