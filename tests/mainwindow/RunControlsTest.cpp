// The idle state of the main window's controls after a run.
#include "MainWindowFixture.h"
#include "core/RunControls.h"

namespace {

using IdleState = FreshMainWindow;

// Every control the busy state disables, disabled.
void Disable(MainWindow& window) {
  for (Platform::Control* control : std::initializer_list<Platform::Control*>{
           &window.HideButton, &window.HistoryLogButton, &window.PrefButton, &window.SelectButton, &window.SelectAFile,
           &window.SelectAFolder, &window.doRecursive, &window.SelectWebFolder, &window.SmartHandlingOn,
           &window.ViewButton, &window.Hints, &window.SmartModeDisplay, &window.SinceButton})
    control->SetEnabled(false);
}

TEST_F(IdleState, FollowsTheInputKindTheLogAndSmartHandling) {
  struct Case {
    const char* name;
    int input;  // 0 file, 1 folder, 2 web folder
    bool historyShown, smartHandling, rows;
    bool recursive, smart, history, modeDisplay, hide;
  };
  const Case cases[] = {
      {"file", 0, false, false, false, false, false, true, false, false},
      {"folder", 1, false, false, true, true, true, true, false, true},
      {"web folder, History Log shown", 2, true, true, true, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    MainWindow& window = MainWindow::instance();
    (c.input == 0 ? window.SelectAFile : c.input == 1 ? window.SelectAFolder : window.SelectWebFolder).SetValue(true);
    window.HistoryLogVisible = c.historyShown;
    window.SmartHandlingOn.SetValue(c.smartHandling);
    window.LogList.DeleteAllRows();
    if (c.rows) window.LogList.AddRow("row");
    window.HideButton.SetCaption("Hi&de Current Log");
    window.ProgressWheel1.SetVisible(true);
    window.ProgressBar1.SetValue(5);
    Disable(window);

    GlobalThings::EnableControls();

    EXPECT_TRUE(window.SelectButton.Enabled()) << c.name;
    EXPECT_TRUE(window.PrefButton.Enabled()) << c.name;
    EXPECT_TRUE(window.Hints.Enabled()) << c.name;
    EXPECT_FALSE(window.ViewButton.Enabled()) << c.name;
    EXPECT_EQ(window.doRecursive.Enabled(), c.recursive) << c.name;
    EXPECT_EQ(window.SmartHandlingOn.Enabled(), c.smart) << c.name;
    EXPECT_EQ(window.HistoryLogButton.Enabled(), c.history) << c.name;
    EXPECT_EQ(window.SmartModeDisplay.Enabled(), c.modeDisplay) << c.name;
    EXPECT_EQ(window.SinceButton.Enabled(), c.modeDisplay) << c.name;
    EXPECT_EQ(window.HideButton.Enabled(), c.hide) << c.name;
    EXPECT_EQ(window.HideButton.Caption(), c.hide ? "Hi&de Current Log" : "Hide/Show") << c.name;
    EXPECT_EQ(window.ProgressBar1.Maximum(), 1) << c.name;
    EXPECT_EQ(window.ProgressBar1.Value(), 0) << c.name;
    EXPECT_FALSE(window.ProgressWheel1.Visible()) << c.name;
  }
}

}  // namespace
