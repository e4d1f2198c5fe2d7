// The Log area after a run: the pane switch, the History Log viewer, the
// rebuild of the current Log, the commands that save and clear the logs and
// the report pane's press rule.
#include "TestFiles.h"
#include "WorkFixture.h"

#include "mainwindow/HistoryLogReading.h"
#include "mainwindow/LogRowKinds.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MenuItem.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The fixture gives each test a real log folder under config, so History Log files are read and
// written at LogPath plus "OptimizerLog".
class LogPanes : public WorkFixture {
 protected:
  void SetUp() override {
    WorkFixture::SetUp();
    // The folder exists for every test; tests of a missing folder override LogPath after SetUp.
    tree().MakeFolder("home/config/Quillmere Logs");
    GlobalThings::LogPath = Path("config/Quillmere Logs/");
    GlobalThings::logFolderName = "Quillmere Logs";
  }
  // The menu command as the main window binds it.
  void Choose(const std::string& item) const {
    // The handler is looked up by menu item name. A null handler fails this item only, since
    // ASSERT in a void helper just returns. Every handler is expected to return false.
    const std::function<bool()>* handler = main->MenuHandler(item);
    ASSERT_NE(handler, nullptr) << item;
    EXPECT_FALSE((*handler)());
  }
  // LogPath ends with "/", so the file name is appended directly.
  std::string HistoryLogPath() const { return GlobalThings::LogPath + "OptimizerLog"; }
  // These are the row's label, bytes-saved and percent cells.
  std::vector<std::string> Row(int row) const {
    return {main->LogList.Cell(row, 0), main->LogList.Cell(row, 1), main->LogList.Cell(row, 2)};
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& request : dialogs().Requests()) messages.push_back(request.message);
    return messages;
  }
};

// This full question with the save hint is asked only while no save was made; once LogSaved is
// set, the shorter message without the hint is expected.
const char kPurgeHint[] =
    "You are about to clear the Optimizer History Log.\r\rIf you want to first save the Optimizer History Log to "
    "another location, click the Save Log button and then choose again Save and/or Clear History Log from the File "
    "menu.";

}  // namespace

// FirstCell drops the spaces just before the first TAB and keeps inner spaces, case and leading
// spaces; a line without a TAB comes back whole. For example, "a" plus eight spaces and a TAB
// gives "a".
TEST(HistoryLogReading, FirstCellTakesOffThePaddingAndKeepsTheNameAsLogged) {
  struct Case {
    std::string line, cell;
  };
  const Case cases[] = {
      {"a\t12\t3", "a"},
      {"a        \t12\t3", "a"},  // padding before the TAB goes
      {"two  spaces.html   \t12\t3", "two  spaces.html"},
      {"LOGO page.html\t12\t3", "LOGO page.html"},
      {"site/my page.html \t0\t0", "site/my page.html"},
      {"   \t\t", ""},
      {"- LOG  13.12.2026 - 10:00 -", "- LOG  13.12.2026 - 10:00 -"},  // no TAB: not padded
      {" ", " "},
      {"Original Total Size (Web Files): 900   Total Bytes Saved & Percentage Saved:\t90\t10",
       "Original Total Size (Web Files): 900   Total Bytes Saved & Percentage Saved:"},
  };
  for (const Case& c : cases) EXPECT_EQ(HistoryLogReading::FirstCell(c.line), c.cell) << "[" << c.line << "]";
}

// Valid UTF-8 passes unchanged; only a line that is not valid UTF-8 is read as MacRoman.
TEST(HistoryLogReading, LinesAreUtf8AndOnlyInvalidOnesReadAsMacRoman) {
  EXPECT_EQ(HistoryLogReading::DecodeLine("caf\xC3\xA9.html"), "caf\xC3\xA9.html");
  EXPECT_EQ(HistoryLogReading::DecodeLine("caf\x8E.html"), "caf\xC3\xA9.html");  // MacRoman e acute
}

// The HideButton's caption picks what a press does. The row fields are whether run log text
// exists, whether rows are listed, and whether the History Log is shown.
TEST_F(LogPanes, TheSwitchFollowsItsCaption) {
  struct Case {
    const char* caption;
    bool printInfo, rows, history;
    // Expected:
    const char* newCaption;
    bool enabled;
    int rowsAfter;
  };
  // Example row four: "S&how Current Log" with log text and an empty list becomes "Hi&de Current
  // Log" and rebuilds two rows from printInfo. Row one, a History Log with no run text, ends as a
  // disabled "Hide/Show" with the list emptied.
  const Case cases[] = {
      {"Hi&de History Log", false, true, true, "Hide/Show", false, 0},
      {"Hi&de History Log", true, true, true, "S&how Current Log", true, 0},
      {"Hi&de Current Log", true, true, false, "S&how Current Log", true, 0},
      {"S&how Current Log", true, false, false, "Hi&de Current Log", true, 2},
      {"Hi&de Sync Log", true, true, false, "Hi&de Current Log", true, 1},
      {"Hi&de Refresh Log", false, true, true, "Hi&de History Log", true, 1},
      {"Hi&de Sync Log", false, true, false, "Hi&de Sync Log", true, 1},
      {"Hi&de Sync Log", true, false, false, "Hi&de Current Log", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + (c.printInfo ? " with" : " without") + " log text" +
                 (c.rows ? ", rows" : "") + (c.history ? ", History Log" : ""));
    // The two CR-separated lines are why a rebuild gives two rows.
    main->printInfo = c.printInfo ? "a.html    \t 12\t3\rb.html    \t 4\t" : "";
    main->LogList.DeleteAllRows();
    if (c.rows) main->LogList.AddRow("kept");
    main->HistoryLogVisible = c.history;
    // Every press puts savePath back from savedSavePath, whatever it was.
    main->savedSavePath = "/saved/";
    GlobalThings::savePath = "/elsewhere/";
    main->CodeField.SetVisible(true);
    main->HideButton.SetCaption(c.caption);
    main->HideButton.SetEnabled(true);
    main->HideButton.Push();
    EXPECT_EQ(main->HideButton.Caption(), c.newCaption);
    EXPECT_EQ(main->HideButton.Enabled(), c.enabled);
    EXPECT_EQ(main->LogList.ListCount(), c.rowsAfter);
    EXPECT_EQ(GlobalThings::savePath, "/saved/");
    EXPECT_EQ(main->CurrentProcessString.Text(), "");
    // The Sync and Refresh captions also hide the report pane and put the run's log text back into
    // PrintField.
    if (std::string(c.caption).find("Sync") != std::string::npos ||
        std::string(c.caption).find("Refresh") != std::string::npos) {
      EXPECT_FALSE(main->CodeField.Visible());
      EXPECT_EQ(main->PrintField.Text(), main->printInfo) << "Save Current Log saves the run's Log again";
    }
  }
}

// printInfo is split on CR into rows and each line on TAB into three cells. The label loses its
// padding, the number cells keep their leading spaces, and a missing percent is an empty cell. The
// progress bar is reset to a maximum of 1 and a value of 0.
TEST_F(LogPanes, RefreshLogRebuildsTheRowsFromTheRunsLogText) {
  main->printInfo = "site/a.html     \t   512\t12\rsite/b.png      \t 0\t\r   Total Bytes Saved\t 512\t6";
  main->RefreshLog();
  ASSERT_EQ(main->LogList.ListCount(), 3);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"site/a.html", "   512", "12"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"site/b.png", " 0", ""}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"Total Bytes Saved", " 512", "6"}));
  EXPECT_EQ(main->ProgressBar1.Maximum(), 1);
  EXPECT_EQ(main->ProgressBar1.Value(), 0);
}

// Every CR-ended line becomes a row, so the history text gives eight rows: the empty line after
// the header, the dash line and the last " " line each count. A fourth cell such as "extra" is
// dropped, and a leading-space label such as the total keeps its spaces.
TEST_F(LogPanes, TheHistoryLogShowsEveryBlockAndIsNeverWritten) {
  const std::string history =
      "- LOG  13.12.2026 - 10:00 -\r\rsite/caf\xC3\xA9  LOGO.html         \t   512\t12\r"
      "   Total Bytes Saved\t 512\t12\rno tab at all\rx\ty\tz\textra\r" +
      std::string(74, '-') + "\r \r";
  TestSupport::WriteFile(HistoryLogPath(), history);
  GlobalThings::useMacCode = true;  // never decides the reading
  // After the viewer opens, savePath is expected to equal this output folder.
  GlobalThings::OptimizerOutputPath = Path("Optimizer Output/");
  main->HistoryLogButton.SetEnabled(true);
  main->HistoryLogButton.Push();
  ASSERT_EQ(main->LogList.ListCount(), 8);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"- LOG  13.12.2026 - 10:00 -", "", ""}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"site/caf\xC3\xA9  LOGO.html", "   512", "12"}));
  EXPECT_EQ(Row(3)[0], "   Total Bytes Saved");
  EXPECT_EQ(Row(4), (std::vector<std::string>{"no tab at all", "", ""}));
  EXPECT_EQ(Row(5), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(Row(7)[0], " ");
  EXPECT_EQ(main->HideButton.Caption(), "Hi&de History Log");
  EXPECT_TRUE(main->HistoryLogVisible);
  EXPECT_FALSE(main->HistoryLogButton.Enabled());
  EXPECT_EQ(GlobalThings::savePath, GlobalThings::OptimizerOutputPath);
  // Showing the History Log leaves the file byte for byte as it was.
  EXPECT_EQ(TestSupport::ReadFile(HistoryLogPath()), history);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LogPanes, AnEmptyMissingOrHugeHistoryLog) {
  const std::string empty = "The Optimizer Log is empty.";
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<std::string> messages;
    int rows;
  };
  const std::string warning = "The file OptimizerLog has grown to more than 10 MB. It is recommended that you clear it soon.";
  // An empty file, a missing file and a missing folder all give the same notice and no rows. A
  // file of exactly 10486000 bytes gives no warning; one byte more adds the warning. Each
  // oversized file is one line without CR, so it shows one row.
  const Case cases[] = {
      {"empty file", [&] { TestSupport::WriteFile(HistoryLogPath(), ""); }, {empty}, 0},
      {"missing file", [] {}, {empty}, 0},
      {"missing folder", [] { GlobalThings::LogPath = "/no/such/folder/"; }, {empty}, 0},
      {"exactly at the limit", [&] { TestSupport::WriteFile(HistoryLogPath(), std::string(10486000, 'a')); }, {}, 1},
      {"one byte over", [&] { TestSupport::WriteFile(HistoryLogPath(), std::string(10486001, 'a')); }, {warning}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.arrange();
    main->HistoryLogButton.SetEnabled(true);
    main->HistoryLogButton.Push();
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(main->LogList.ListCount(), c.rows);
    EXPECT_FALSE(main->HistoryLogButton.Enabled());
    // The History Log counts as shown only when it produced rows.
    EXPECT_EQ(main->HistoryLogVisible, c.rows > 0);
  }
}

// Four choices run in sequence on one history file, which holds a byte that is not valid UTF-8.
TEST_F(LogPanes, ClearingOffersASaveFirstUntilOneWasMade) {
  const std::string history = "- LOG  a -\r\xE9 old MacRoman byte\t1\t2\r";
  TestSupport::WriteFile(HistoryLogPath(), history);
  main->LogList.AddRow("current run");

  // Save Log..., then a cancelled save dialog: nothing saved, three buttons again.
  dialogs().Answer(kPurgeHint, "Save Log...");
  // Save Log... is pressed but the file dialog has no answer, so nothing is saved, LogSaved stays
  // false and ExtraCancelButton is not left set.
  Choose("FilePurgeLog");
  ASSERT_EQ(dialogs().Requests().size(), 1u);
  EXPECT_EQ(dialogs().Requests()[0].buttons.size(), 3u);
  EXPECT_FALSE(main->LogSaved);
  EXPECT_FALSE(GlobalThings::ExtraCancelButton);

  // Save Log... into a file: a byte-identical copy; nothing cleared.
  const std::string copy = Path("Documents/copy of log");
  fileDialogs().Answer({copy});
  // The question still has three buttons because no save had succeeded yet. The copy must equal
  // the file byte for byte, the non-UTF-8 byte included.
  Choose("FilePurgeLog");
  EXPECT_EQ(dialogs().Requests().back().buttons.size(), 3u);
  EXPECT_EQ(fileDialogs().Requests().back().suggestedName, "OptimizerLog");
  EXPECT_EQ(TestSupport::ReadFile(copy), history);
  EXPECT_TRUE(main->LogSaved);
  EXPECT_EQ(TestSupport::ReadFile(HistoryLogPath()), history);

  // Then two buttons, no hint; Clear empties the file and the list.
  dialogs().Answer("You are about to clear the Optimizer History Log.\r\r", "Clear");
  // The button is enabled beforehand, so its disabling by Clear can be seen.
  main->HistoryLogButton.SetEnabled(true);
  Choose("FilePurgeLog");
  EXPECT_EQ(dialogs().Requests().back().buttons.size(), 2u);
  EXPECT_EQ(TestSupport::ReadFile(HistoryLogPath()), "");
  // The emptied file carries the creator code "ttxt".
  EXPECT_EQ(Platform::FolderItem::FromPath(HistoryLogPath())->MacCreator(), "ttxt");
  EXPECT_EQ(main->LogList.ListCount(), 0);
  EXPECT_FALSE(main->HistoryLogButton.Enabled());

  // Now empty: only the notice.
  Choose("FilePurgeLog");
  EXPECT_EQ(dialogs().Requests().back().message, "The Optimizer History Log is empty.");
}

// With the log folder missing, one plain message names the folder and its parent path without a
// trailing slash.
TEST_F(LogPanes, AMissingLogFolderIsNamedInThePlainMessageBox) {
  GlobalThings::LogPath = Path("config/gone/Quillmere Logs/");
  Choose("FilePurgeLog");
  ASSERT_EQ(dialogs().Requests().size(), 1u);
  EXPECT_EQ(dialogs().Requests()[0].message,
            "Could not find the folder \"Quillmere Logs\" which should be in " + Path("config/gone"));
  EXPECT_FALSE(GlobalThings::ExtraCancelButton);
}

TEST_F(LogPanes, SavingTheCurrentLogWritesItsTextWithCRLineEnds) {
  // A "\n" in PrintField is written as "\r", as the expected file content shows. The dialog
  // suggests "site OptimizerLog" and starts in the output folder.
  main->PrintField.SetText("a.html\t1\t2\nTotal\t1\t2");
  const std::string saved = Path("Documents/site OptimizerLog");
  fileDialogs().Answer({saved});
  Choose("FileSaveCurrentLog");
  const Platform::FileDialogRequest& asked = fileDialogs().Requests().back();
  EXPECT_EQ(asked.title, "Save Current Log");
  EXPECT_EQ(asked.suggestedName, "site OptimizerLog");
  EXPECT_EQ(asked.initialFolder, GlobalThings::OptimizerOutputPath);
  EXPECT_EQ(TestSupport::ReadFile(saved), "a.html\t1\t2\rTotal\t1\t2");

  // A file that cannot be written is said, and nothing is left behind.
  fileDialogs().Answer({Path("no such folder/log")});
  Choose("FileSaveCurrentLog");
  ASSERT_FALSE(dialogs().Requests().empty());
  EXPECT_NE(dialogs().Requests().back().message.find("could not be saved"), std::string::npos);
}

// The command shows the report pane under the "Hi&de Sync Log" caption. A press on text starting
// "Refresh LOG" moves the caret to 0 and returns false. With "Refresh log" the caret stays at 10,
// so the start is matched case-sensitively.
TEST_F(LogPanes, TheReportPaneComesBackAndAPressOnALogReportGoesToItsStart) {
  main->CodeField.SetText("Refresh LOG  13.12.2026\rline");
  main->CodeField.SetSelStart(10);
  Choose("ExtraShowUpdateSyncLog");
  EXPECT_TRUE(main->CodeField.Visible());
  EXPECT_EQ(main->HideButton.Caption(), "Hi&de Sync Log");
  EXPECT_FALSE(main->CodeField.MouseDown(5, 5));
  EXPECT_EQ(main->CodeField.SelStart(), 0);
  main->CodeField.SetText("Refresh log  13.12.2026");
  main->CodeField.SetSelStart(10);
  main->CodeField.MouseDown(5, 5);
  EXPECT_EQ(main->CodeField.SelStart(), 10);
}

// IsNonFile is expected to be exactly status, short or figure. " ", "" and "*" are short. Figure
// labels match regardless of case. Images are judged by extension in any case. Outside means an
// absolute path ending in "*".
TEST(LogRowKinds, JudgeARowByItsLabel) {
  struct Case {
    const char* label;
    bool status, shortRow, figure, image, outside;
  };
  const Case cases[] = {
      {"- Aborted by user -", true, false, false, false, false},
      {" ", false, true, false, false, false},
      {"", false, true, false, false, false},
      {"original total size: 10", false, false, true, false, false},
      {"Orig. Total Size", false, false, true, false, false},
      {"Average load 3 MB/s", false, false, true, false, false},
      {"site/images/LOGO.PNG", false, false, false, true, false},
      {"site/photo.jfif", false, false, false, true, false},
      {"/home/u/page.html*", false, false, false, false, true},
      {"*", false, true, false, false, false},
      {"site/index.html", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(LogRowKinds::IsStatus(c.label), c.status);
    EXPECT_EQ(LogRowKinds::IsShort(c.label), c.shortRow);
    EXPECT_EQ(LogRowKinds::IsFigure(c.label), c.figure);
    EXPECT_EQ(LogRowKinds::IsNonFile(c.label), c.status || c.shortRow || c.figure);
    EXPECT_EQ(LogRowKinds::IsImage(c.label), c.image);
    EXPECT_EQ(LogRowKinds::IsOutside(c.label), c.outside);
  }
}

namespace {

class LogList : public LogPanes {
 protected:
  // This adds a new last row and fills its two number cells.
  void AddRow(const std::string& label, const std::string& saved = "", const std::string& percent = "") {
    main->LogList.AddRow(label);
    main->LogList.SetCell(main->LogList.LastIndex(), 1, saved);
    main->LogList.SetCell(main->LogList.LastIndex(), 2, percent);
  }
  // A click on the heading, as the user makes it (the window must show).
  void ClickHeading(int column) {
    main->Show();
    auto& view = static_cast<QTreeView&>(*main->LogList.QtWidget());
    QHeaderView* header = view.header();
    // The click point is the middle of the column's header section, both horizontally and
    // vertically.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (int row = 0; row < main->LogList.ListCount(); ++row) labels.push_back(main->LogList.Cell(row, 0));
    return labels;
  }
};

}  // namespace

// A file row copies three labelled lines, and a status row is copied the same way with empty
// values. An "Original Total Size" row copies only the totals, and a figure row without numbers
// copies its label alone. "Orig. Total Size" leaves the clipboard unchanged. Each double-click
// shows LogLineCopied and starts Timer4 single-shot for 3000 ms.
TEST_F(LogList, ADoubleClickCopiesTheRowAsText) {
  struct Case {
    std::string label, saved, percent, clipboard;
  };
  const Case cases[] = {
      {"Site/index.html", "   512", "12", "File:  Site/index.html\rBytes Saved:  512\rPercentage Saved:  12%"},
      {"Original Total Size: 10000", " 2500", "25", "Total Bytes Saved:  2500\rPercentage Saved:  25%"},
      {"Average load 3 MB/s", "", "", "Average load 3 MB/s"},
      {"- Aborted by user -", "", "", "File:  - Aborted by user -\rBytes Saved:  \rPercentage Saved:  %"},
      {"Orig. Total Size", "1", "2", "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    main->LogList.DeleteAllRows();
    AddRow(c.label, c.saved, c.percent);
    main->LogList.SetListIndex(0);  // a summary row deselects itself at once
    Platform::Clipboard::SetText("unchanged");
    main->LogLineCopied.SetVisible(false);
    main->LogList.DoubleClick();
    EXPECT_EQ(Platform::Clipboard::Text(), c.clipboard);
    EXPECT_TRUE(main->LogLineCopied.Visible());
    EXPECT_EQ(main->Timer4.Period(), 3000);
    EXPECT_EQ(main->Timer4.Mode(), Platform::TimerMode::Single);
  }
}

TEST_F(LogList, ADraggedRowIsOneLinePaddedToTheLongestFileLabel) {
  AddRow("Site:a.html", "  10", "5");
  AddRow("Site:images:logo.png", " 1", "1");
  AddRow("");
  AddRow("- Aborted by user, a long status line -");
  main->LogList.SetListIndex(0);
  // Here the label gets 13 spaces, reaching 24 characters, before the saved cell, three spaces and
  // the percent. The 20-character label is the longest file label; the 39-character status line
  // and the empty row do not widen the padding.
  EXPECT_EQ(main->LogList.DraggedText(0), std::optional<std::string>("Site:a.html" + std::string(13, ' ') + "  10" +
                                                                       "   " + "5"));
}

// With the History Log shown, a heading click only refuses with a message and keeps all five rows.
// After a run, with LogSorting false, the rows naming no file are dropped and the order is kept.
// With LogSorting true, the remaining rows are sorted ascending.
TEST_F(LogList, AHeadingClickDropsTheRowsNamingNoFileAndSortsOnlyAfterARun) {
  const auto fill = [this] {
    main->LogList.DeleteAllRows();
    AddRow("site/b.html", " 2", "1");
    AddRow("- Aborted by user -");
    AddRow("site/a.html", " 9", "3");
    AddRow(" ");
    AddRow("Original Total Size: 9", " 11", "4");
  };
  fill();
  main->HistoryLogVisible = true;
  ClickHeading(0);
  EXPECT_EQ(Labels().size(), 5u) << "the History Log is never sorted";
  EXPECT_EQ(Messages(), std::vector<std::string>{"There is no point in sorting the whole History Log."});

  main->HistoryLogVisible = false;
  main->LogSorting = false;
  ClickHeading(0);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"site/b.html", "site/a.html"}));

  fill();
  main->LogSorting = true;
  main->LogList.SetColumnSortDirection(0, Platform::ListBox::SortDirection::Ascending);
  ClickHeading(0);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"site/a.html", "site/b.html"}));
}

TEST_F(LogList, TheSelectionSetsTheViewButtonAndWhereTheFileLies) {
  AddRow("Original Total Size: 9", " 11", "4");
  AddRow("site/LOGO.PNG", " 2", "1");
  AddRow("/home/u/page.html*", " 2", "1");
  GlobalThings::savePath = GlobalThings::OptimizerOutputPath;

  // Row 0 is a figure row, so selecting it clears the selection at once.
  main->LogList.SetListIndex(0);
  EXPECT_EQ(main->LogList.SelCount(), 0) << "a figure row deselects itself";
  EXPECT_FALSE(main->ViewButton.Enabled());
  EXPECT_TRUE(main->Hints.Enabled());
  EXPECT_EQ(main->LogList.Heading(0), "File");

  main->LogList.SetListIndex(1);
  EXPECT_EQ(main->ViewButton.Caption(), "View &Image");
  EXPECT_TRUE(main->ViewButton.Enabled());
  EXPECT_FALSE(main->Hints.Enabled());
  // With savePath equal to the output folder, an image row lies in the duplicate web folder; with
  // any other savePath, it lies in the original.
  EXPECT_EQ(main->LogList.Heading(0), "File (in duplicate web folder)");
  GlobalThings::savePath = "/elsewhere/";
  // Deselecting first makes the reselection recompute the heading.
  main->LogList.SetListIndex(-1);
  main->LogList.SetListIndex(1);
  EXPECT_EQ(main->LogList.Heading(0), "File (in original web folder)");

  // A label ending in "*" sets LogItemOut, offers View &Page, and builds a one-item context menu.
  main->LogList.SetListIndex(2);
  EXPECT_TRUE(main->LogItemOut);
  EXPECT_EQ(main->ViewButton.Caption(), "View &Page");
  EXPECT_EQ(main->LogList.Heading(0), "File (in Optimizer Output folder)");
  Platform::MenuItem base("base", "");
  EXPECT_TRUE(main->LogList.ConstructContextualMenu(base, 0, 0));
  ASSERT_EQ(base.Count(), 1);
  EXPECT_EQ(base.Item(0).Caption(), "View Page");
  // The menu the user brings up offers it enabled.
  auto* view = static_cast<QTreeView*>(main->LogList.QtWidget());
  bool offered = false;
  // The zero-delay timer is expected to fire while the menu opened by the emit below is running.
  // It reads the first action's state and closes the menu, which lets the emit return.
  QTimer::singleShot(0, [&] {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    offered = !menu->actions().isEmpty() && menu->actions().front()->isEnabled();
    menu->close();
  });
  emit view->customContextMenuRequested(view->visualRect(view->model()->index(2, 0)).center());
  EXPECT_TRUE(offered);

  // With no selection, LogItem is empty, View is disabled, the heading is plain "File", and no
  // context menu is built.
  main->LogList.SetListIndex(-1);
  EXPECT_EQ(main->LogItem, "");
  EXPECT_FALSE(main->ViewButton.Enabled());
  EXPECT_EQ(main->LogList.Heading(0), "File");
  Platform::MenuItem none("none", "");
  EXPECT_FALSE(main->LogList.ConstructContextualMenu(none, 0, 0));
}
