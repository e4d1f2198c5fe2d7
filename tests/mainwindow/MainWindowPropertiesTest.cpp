// The main window's shared properties at a fresh launch, what its labels'
// Open handlers change when the window opens, and the output-path label
// that shows a long path whole while the pointer rests on it.
#include "MainWindowFixture.h"

#include "platform/ui/ControlLookup.h"

using namespace Platform;

using MainWindowProperties = FreshMainWindow;

TEST_F(MainWindowProperties, StartFalseEmptyOrWithoutAFolder) {
  MainWindow& window = MainWindow::built();
  for (bool flag : {window.StopButtonPressed, window.LogSorting, window.DontWritePrefs, window.SaveOptFileError,
                    window.RefreshDupWebFolder, window.LogItemOut, window.HistoryLogVisible, window.isUpdateLog,
                    window.hasOpened, window.firstRun, window.LogSaved, window.webFolderRecursive,
                    window.prefsActivated, window.OutputPathError, window.SyncDupWebFolder}) {
    EXPECT_FALSE(flag);
  }
  for (const std::string* text : {&window.LogItem, &window.printInfo, &window.savedSavePath, &window.InitialTimeDate}) {
    EXPECT_EQ(*text, "");
  }
  EXPECT_EQ(window.f1, nullptr);
}

TEST_F(MainWindowProperties, IsOneWindowBuiltHiddenThatShowsItselfWhenOpened) {
  EXPECT_FALSE(MainWindow::built().Visible());
  MainWindow& window = MainWindow::instance();
  EXPECT_EQ(&MainWindow::instance(), &window);
  EXPECT_TRUE(window.IsOpen());
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(GlobalThings::MainWindowVisible);
}

TEST_F(MainWindowProperties, StaysHiddenWhenTheProgramIsQuittingAlready) {
  GlobalThings::isQuitting = true;
  MainWindow& window = MainWindow::instance();
  GlobalThings::isQuitting = false;
  EXPECT_TRUE(window.IsOpen());
  EXPECT_FALSE(window.Visible());
}

TEST_F(MainWindowProperties, OpeningSetsTheVersionAndTheCounterBelowTheStatusLine) {
  MainWindow& window = MainWindow::instance();
  EXPECT_EQ(window.VersionNumber.Text(), "v 10.8");
  for (const StaticText* counter : {&window.FilesProcessingNumber, &window.van, &window.FilesTotalNumber}) {
    EXPECT_EQ(counter->Top(), 319) << counter->Name();
    EXPECT_EQ(counter->TextSize(), 10) << counter->Name();
  }
  EXPECT_EQ(window.CurrentProcessString.Top(), 318);
  EXPECT_EQ(window.CurrentProcessString.TextSize(), 11);
  EXPECT_EQ(window.CurrentProcess.TextSize(), 11);
  EXPECT_EQ(window.LogLineCopied.TextSize(), 11);
  EXPECT_FALSE(window.PrintField.Visible());
  EXPECT_FALSE(window.WindowsMenuLine.Visible());
  EXPECT_EQ(window.OutputPath.Text(), "Output Path:");
  // Fitted to the path it shows, as every resize fits it.
  EXPECT_EQ(window.OutputPathString.Width(), window.OutputPathString.StringWidth(window.OutputPathString.Text()) + 10);

  // Moved by its Open handler, the counter still follows the window's bottom edge.
  window.SetHeight(600);
  EXPECT_EQ(window.FilesTotalNumber.Top(), 379);
}

TEST_F(MainWindowProperties, OutputPathWidensToItsTextWhileThePointerRestsOnIt) {
  MainWindow& window = MainWindow::instance();
  const std::string path = "/home/someone/Sites/Optimizer Output/a folder with a rather long name/and another one/";
  window.OutputPathString.SetText(path);
  window.OutputPathString.MouseEnter();
  const int widened = window.OutputPathString.StringWidth(path) + 10;
  EXPECT_GT(widened, 379);
  EXPECT_EQ(window.OutputPathString.Width(), widened);
  EXPECT_EQ(window.OutputPathString.HelpTag(),
            "You can change the output path by choosing 'Relocate Optimizer Output Folder' from the Configure menu. "
            "Do not move the Optimizer Output folder manually!");

  // With help tags switched off only the tag goes; the label still widens.
  window.HelpWindowInfo.SetValue(false);
  window.OutputPathString.SetText("/short/");
  window.OutputPathString.MouseEnter();
  EXPECT_EQ(window.OutputPathString.Width(), window.OutputPathString.StringWidth("/short/") + 10);
  EXPECT_EQ(window.OutputPathString.HelpTag(), "");
}

// The layers below the window reach its shared state without knowing the
// window; without a window that is the nil-object error.
TEST_F(MainWindowProperties, SharedStateIsTheLiveWindowsOwn) {
  EXPECT_THROW(MainWindowShared::Live(), NilObjectException);
  MainWindow& window = MainWindow::instance();
  EXPECT_EQ(&MainWindowShared::Live(), static_cast<MainWindowShared*>(&window));
  MainWindowShared::Live().StopButtonPressed = true;
  EXPECT_TRUE(window.StopButtonPressed);
  EXPECT_EQ(MainWindowShared::Live().Timer11.Period(), 300);

  delete &MainWindow::built();
  EXPECT_THROW(MainWindowShared::Live(), NilObjectException);
}
