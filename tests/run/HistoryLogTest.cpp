// The History Log block and the current-run log, byte for byte, from the
// rows of the real main window's Log.
#include "RunFixture.h"
#include "TestFiles.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "run/HistoryLog.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Each test gets a log folder under config, a LogPath ending in "/", and both abort flags cleared.
class HistoryLogStep : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    tree.MakeFolder("config/Quillmere Logs");
    GlobalThings::logFolderName = "Quillmere Logs";
    GlobalThings::LogPath = tree.PathOf("config/Quillmere Logs") + "/";
    main->StopButtonPressed = false;
    main->SaveOptFileError = false;
  }

  // AddRow fills column 0, and SetCell fills columns 1 and 2 of that new row, so every Row needs
  // at least three entries.
  void Fill(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      main->LogList.AddRow(row[0]);
      for (int column = 1; column < 3; ++column) main->LogList.SetCell(main->LogList.LastIndex(), column, row[column]);
    }
  }

  // Returns the whole log file rather than the new block alone, so a second call shows both blocks
  // together.
  std::string Append() {
    HistoryLog::AppendRun(completion, main->LogList.ListCount());
    return tree.Contents("config/Quillmere Logs/OptimizerLog");
  }

  // Lines end in "\r". The header wraps the completion's short date and long time, and the ending
  // is 74 dashes followed by "\r \r".
  std::string Header() const { return "- LOG  " + completion.ShortDate() + " - " + completion.LongTime() + " -\r"; }
  static std::string Ending() { return std::string(74, '-') + "\r \r"; }

  // A fixed completion time keeps the header the same on every run.
  const Platform::Date completion{2024, 3, 5, 14, 7, 9};
  // Points XDG_CONFIG_HOME at the tree's config folder, which is where a recreated log folder is
  // expected to appear.
  TestSupport::ScopedEnvironment config{"XDG_CONFIG_HOME", tree.PathOf("config")};
  Platform::ScopedDialogResponder dialogs;
};

TEST_F(HistoryLogStep, BlocksByteForByte) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    bool stopped, saveError, writesRows;
    std::string rowLines;  // between the header and the ending
    std::string currentRun;
  };
  // The names are 11, 13 and 11 characters long. Shorter names are padded with spaces to the
  // widest, so "site/a.html" gains 2 spaces to reach 13.
  const std::vector<Row> eleven13eleven = {
      {"site/a.html", "10", "5"}, {"site/abc.html", "20", "7"}, {"site/b.html", "0", "0"}};
  // The current-run text is the same lines without the final "\r".
  const std::string lines3 = "site/a.html  \t10\t5\rsite/abc.html\t20\t7\rsite/b.html  \t0\t0\r";
  // A summary row such as "Original Total 16" (17 characters) widens every row to 17. A long row
  // starting with "-" sets no width and gets no padding. An abort adds its row after the rows, and
  // with writing off the block holds one cancellation line while the current-run text keeps the
  // rows.
  const Case cases[] = {
      {"11/13/11", eleven13eleven, false, false, true, "\r" + lines3, lines3.substr(0, lines3.size() - 1)},
      {"a summary row widens every row",
       {{"site/a.html", "1", "2"}, {"", "", ""}, {"Original Total 16", "3", "4"}},
       false,
       false,
       true,
       "\rsite/a.html      \t1\t2\r                 \t\t\rOriginal Total 16\t3\t4\r",
       "site/a.html      \t1\t2\r                 \t\t\rOriginal Total 16\t3\t4"},
      {"a long status row neither padded nor counted",
       {{"site/a.html", "1", "2"}, {"- a status row longer than all -", "", ""}},
       false,
       false,
       true,
       "\rsite/a.html\t1\t2\r- a status row longer than all -\t\t\r",
       "site/a.html\t1\t2\r- a status row longer than all -\t\t"},
      {"a stop writes every row before its abort row",
       {{"site/a.html", "1", "2"}, {"site/bb.html", "3", "4"}, {"site/ccccc.html", "", ""}, {"", "", ""}},
       true,
       false,
       true,
       "\rsite/a.html    \t1\t2\rsite/bb.html   \t3\t4\rsite/ccccc.html\t\t\r               \t\t\r- Aborted by user "
       "-\r",
       "site/a.html    \t1\t2\rsite/bb.html   \t3\t4\rsite/ccccc.html\t\t\r               \t\t"},
      {"a stopped web-folder run keeps its summary rows",
       {{"site/a.html", "1", "2"}, {"", "", ""}, {"Average load 9", "", ""}, {"", "", ""}},
       true,
       false,
       true,
       "\rsite/a.html   \t1\t2\r              \t\t\rAverage load 9\t\t\r              \t\t\r- Aborted by user -\r",
       "site/a.html   \t1\t2\r              \t\t\rAverage load 9\t\t\r              \t\t"},
      {"a save error writes every row before its abort row",
       {{"site/a.html", "1", "2"}, {"site/b.html", "", ""}},
       false,
       true,
       true,
       "\rsite/a.html\t1\t2\rsite/b.html\t\t\r- Aborted by program -\r",
       "site/a.html\t1\t2\rsite/b.html\t\t"},
      {"writing switched off", eleven13eleven, false, false, false,
       "Writing data has been cancelled under the Miscellaneous tab in Preferences\r",
       lines3.substr(0, lines3.size() - 1)},
      {"UTF-8 names pad by characters",
       {{"site/\xC3\xA9t\xC3\xA9.html", "1", "2"}, {"site/abcd.html", "3", "4"}},
       false,
       false,
       true,
       "\rsite/\xC3\xA9t\xC3\xA9.html \t1\t2\rsite/abcd.html\t3\t4\r",
       "site/\xC3\xA9t\xC3\xA9.html \t1\t2\rsite/abcd.html\t3\t4"},
  };
  // Each case restarts the fixture and deletes the log file, so Append returns only this case's
  // block.
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    std::filesystem::remove(tree.PathOf("config/Quillmere Logs/OptimizerLog"));
    Fill(c.rows);
    main->StopButtonPressed = c.stopped;
    main->SaveOptFileError = c.saveError;
    prefs->Find<Platform::CheckBox>("WriteToHistoryLog").SetValue(c.writesRows);
    main->CurrentProcessString.SetText("Finished");

    EXPECT_EQ(Append(), Header() + c.rowLines + Ending()) << c.name;
    EXPECT_EQ(main->printInfo, c.currentRun) << c.name;
    EXPECT_EQ(main->PrintField.Text(), c.currentRun) << c.name;
    // A written block clears the stop flag but leaves the save-error flag as it was.
    EXPECT_FALSE(main->StopButtonPressed) << c.name;
    EXPECT_EQ(main->SaveOptFileError, c.saveError) << c.name;
    const bool aborted = c.stopped || c.saveError;
    // An abort adds exactly one bold row to the Log, worded by which flag was set.
    EXPECT_EQ(main->LogList.ListCount(), static_cast<int>(c.rows.size()) + (aborted ? 1 : 0)) << c.name;
    EXPECT_EQ(main->CurrentProcessString.Text(), aborted ? "Aborted" : "Finished") << c.name;
    if (aborted) {
      EXPECT_EQ(main->LogList.Cell(main->LogList.LastIndex(), 0),
                c.stopped ? "- Aborted by user -" : "- Aborted by program -")
          << c.name;
      EXPECT_TRUE(main->LogList.CellBold(main->LogList.LastIndex(), 0)) << c.name;
    }
    EXPECT_EQ(main->ProgressBar1.Maximum(), 1) << c.name;
    EXPECT_EQ(tree.Item("config/Quillmere Logs/OptimizerLog")->MacCreator(), "ttxt") << c.name;
  }
}

TEST_F(HistoryLogStep, TwoRunsAppendTwoBlocks) {
  Fill({{"site/a.html", "1", "2"}});
  const std::string first = Append();
  const std::string both = Append();
  EXPECT_EQ(both, first + first);
}

// Nothing exists at LogPath. With the dialog answered Create, the folder is made again under the
// configured location and left empty, and nothing reaches printInfo for this run.
TEST_F(HistoryLogStep, AMissingLogFolderCanBeMadeAgainForTheNextRun) {
  Fill({{"site/a.html", "1", "2"}});
  std::filesystem::remove_all(tree.PathOf("config/Quillmere Logs"));
  GlobalThings::LogPath = "/nowhere/at/all/";
  dialogs.Answer("Could not append the current Log to the History Log. Do you want to create a new History Log folder?",
                 "Create");

  HistoryLog::AppendRun(completion, 1);

  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(GlobalThings::LogPath, tree.PathOf("config/Quillmere Logs") + "/");
  EXPECT_TRUE(tree.Item("config/Quillmere Logs")->Directory());
  EXPECT_EQ(tree.Names("config/Quillmere Logs"), "");
  EXPECT_EQ(main->printInfo, "");
}

// The log file is a link to /dev/full, so the write fails with no space left and AppendRun throws.
// The Log's row count and the stop flag must stay as they were before the call.
TEST_F(HistoryLogStep, AFailedWriteIsNeverPassedOffAsWritten) {
  Fill({{"site/a.html", "1", "2"}, {"", "", ""}});
  main->StopButtonPressed = true;
  tree.MakeLink("config/Quillmere Logs/OptimizerLog", "/dev/full");
  EXPECT_THROW(HistoryLog::AppendRun(completion, 2), std::runtime_error);
  // Neither the abort row nor a cleared stop claims a block was written.
  EXPECT_EQ(main->LogList.ListCount(), 2);
  EXPECT_TRUE(main->StopButtonPressed);
}

}  // namespace
