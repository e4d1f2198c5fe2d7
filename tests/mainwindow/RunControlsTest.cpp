// The busy and idle states of the main window's controls around a run, and
// the View button following the Log selection.
#include "WorkFixture.h"
#include "core/RunControls.h"

namespace {

// The Smart Handling switch reads its mode from the Preferences window.
using IdleState = WorkFixture;

// Every control the busy state disables, disabled.
void Disable(MainWindow& window) {
  // These are the thirteen controls the busy-state test expects DisableControls to disable.
  // Disabling them by hand gives EnableControls the state it meets after a run.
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
    // These are the expected enabled states of doRecursive, SmartHandlingOn, HistoryLogButton,
    // SmartModeDisplay and the Hide button; SinceButton is expected to match SmartModeDisplay.
    bool recursive, smart, history, modeDisplay, hide;
  };
  // doRecursive is enabled only for folder input; the switch for folder and web folder input; the
  // History Log button unless the History Log is shown. The mode label only in the case with the
  // switch on, and the Hide button only with a row, which keeps its caption.
  const Case cases[] = {
      {"file", 0, false, false, false, false, false, true, false, false},
      {"folder", 1, false, false, true, true, true, true, false, true},
      {"web folder, History Log shown", 2, true, true, true, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    // The cases share one window, so each field is set again at the top of every case.
    MainWindow& window = MainWindow::instance();
    (c.input == 0 ? window.SelectAFile : c.input == 1 ? window.SelectAFolder : window.SelectWebFolder).SetValue(true);
    window.HistoryLogVisible = c.historyShown;
    window.SmartHandlingOn.SetValue(c.smartHandling);
    window.LogList.DeleteAllRows();
    if (c.rows) window.LogList.AddRow("row");
    window.HideButton.SetCaption("Hi&de Current Log");
    // The wheel is shown and the bar is at 5 so that the idle state's reset of both can be seen.
    window.ProgressWheel1.SetVisible(true);
    window.ProgressBar1.SetValue(5);
    Disable(window);

    GlobalThings::EnableControls();

    EXPECT_TRUE(window.SelectButton.Enabled()) << c.name;
    EXPECT_TRUE(window.PrefButton.Enabled()) << c.name;
    EXPECT_TRUE(window.Hints.Enabled()) << c.name;
    // No row is selected, so the View button stays disabled in every case.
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

TEST_F(IdleState, BusyStateDisablesItsControlsAndChangesNothingElse) {
  MainWindow& window = MainWindow::instance();
  window.HideButton.SetCaption("Hi&de Current Log");
  window.StopProcessButton.SetEnabled(true);
  window.ProgressBar1.SetMaximum(9);
  window.ProgressBar1.SetValue(4);
  window.ProgressWheel1.SetVisible(true);

  GlobalThings::DisableControls();

  for (Platform::Control* control : std::initializer_list<Platform::Control*>{
           &window.HideButton, &window.HistoryLogButton, &window.PrefButton, &window.SelectButton, &window.SelectAFile,
           &window.SelectAFolder, &window.doRecursive, &window.SelectWebFolder, &window.SmartHandlingOn,
           &window.ViewButton, &window.Hints, &window.SmartModeDisplay, &window.SinceButton})
    EXPECT_FALSE(control->Enabled()) << control->Name();
  // DisableControls leaves the Stop button enabled and does not touch the Hide caption, the bar's
  // 9 and 4, or the wheel.
  EXPECT_TRUE(window.StopProcessButton.Enabled());
  EXPECT_EQ(window.HideButton.Caption(), "Hi&de Current Log");
  EXPECT_EQ(window.ProgressBar1.Maximum(), 9);
  EXPECT_EQ(window.ProgressBar1.Value(), 4);
  EXPECT_TRUE(window.ProgressWheel1.Visible());
}

// Without a busy state before it, the idle state leaves each control it
// does not decide as it was; a "Hide/Show" caption with a pane to show
// keeps the button's state either way.
TEST_F(IdleState, LeavesUndecidedControlsAsTheyWere) {
  struct Case {
    const char* name;
    bool busyFirst, codeFieldShown, historyShown, smartHandling;
    bool hide, history, recursive, since;
  };
  // Without the busy state all four stay enabled. After it, the History Log button follows whether
  // the History Log is hidden, the Since button follows the switch, and doRecursive and the Hide
  // button stay disabled for web folder input.
  const Case cases[] = {
      {"no busy state before", false, true, true, false, true, true, true, true},
      {"busy state before", true, true, true, false, false, false, false, false},
      {"text pane shown, no rows", true, true, false, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    MainWindow& window = MainWindow::instance();
    window.SelectWebFolder.SetValue(true);
    window.LogList.DeleteAllRows();
    window.CodeField.SetVisible(c.codeFieldShown);
    window.HideButton.SetCaption("Hide/Show");
    window.HistoryLogVisible = c.historyShown;
    window.SmartHandlingOn.SetValue(c.smartHandling);
    // All four are enabled first, so the case without a busy state shows what EnableControls
    // leaves alone.
    for (Platform::Control* control : std::initializer_list<Platform::Control*>{
             &window.HideButton, &window.HistoryLogButton, &window.doRecursive, &window.SinceButton})
      control->SetEnabled(true);
    if (c.busyFirst) Disable(window);

    GlobalThings::EnableControls();

    EXPECT_EQ(window.HideButton.Enabled(), c.hide) << c.name;
    EXPECT_EQ(window.HideButton.Caption(), "Hide/Show") << c.name;
    EXPECT_EQ(window.HistoryLogButton.Enabled(), c.history) << c.name;
    EXPECT_EQ(window.doRecursive.Enabled(), c.recursive) << c.name;
    EXPECT_EQ(window.SinceButton.Enabled(), c.since) << c.name;
  }
}

TEST_F(IdleState, ViewButtonFollowsTheSelectedRow) {
  MainWindow& window = MainWindow::instance();
  window.LogList.AddRow("site/index.html");
  window.LogList.AddRow("site/about.html");
  window.Hints.SetEnabled(true);
  window.ViewButton.SetEnabled(true);

  // With no row selected the View button is disabled and the drop spot is left enabled.
  window.SetViewButtonsEnabled();
  EXPECT_FALSE(window.ViewButton.Enabled());
  EXPECT_TRUE(window.Hints.Enabled());

  window.LogList.SetSelected(1, true);
  // A selected row enables the View button and disables the drop spot.
  window.SetViewButtonsEnabled();
  EXPECT_TRUE(window.ViewButton.Enabled());
  EXPECT_FALSE(window.Hints.Enabled());
}

}  // namespace
