// The "Show Advanced Settings" switch: its stored value shows or hides the
// advanced controls of both windows while the Preferences window is built,
// and every click applies the new state at once.
#include "PrefsWindowFixture.h"

#include <string>

namespace {

// Gathers the main window's folder-button caption, whether the advanced controls of both windows
// are shown, and the options group's height, so that a single comparison checks everything the
// switch touches.
struct SwitchState {
  std::string folderCaption;
  bool recursiveShown;
  bool recursiveCanvasShown;
  bool specialHandlingShown;
  bool finishingShown;
  bool replaceAmpShown;
  bool qualifyURLsShown;
  int optionsHeight;

  bool operator==(const SwitchState&) const = default;
};

// Turning advanced settings on appends " -" to the caption and makes the group 52 pixels taller
// (391 against 339).
const SwitchState kOn = {"Fo&lder -", true, true, true, true, true, true, 391};
const SwitchState kOff = {"Fo&lder", false, false, false, false, false, false, 339};

SwitchState StateOf(const PrefsWindow& prefs) {
  const MainWindow& main = MainWindow::instance();
  return {main.SelectAFolder.Caption(), main.doRecursive.Visible(), main.Canvas2.Visible(),
          prefs.GroupBox3.Visible(),    prefs.GroupBox5.Visible(),  prefs.ReplaceAmp.Visible(),
          prefs.QualifyURLS.Visible(),  prefs.GroupBox1.Height()};
}

// Lets the test framework print a state in failure messages. Only the caption, the recursive flag
// and the height are printed.
void PrintTo(const SwitchState& state, std::ostream* os) {
  *os << state.folderCaption << (state.recursiveShown ? " recursive" : "") << " height " << state.optionsHeight;
}

using AdvancedSettingsSwitch = PrefsWindowFixture;

TEST_F(AdvancedSettingsSwitch, TheStoredValueSetsBothWindowsWhenThePreferencesAreBuilt) {
  struct Case {
    const char* stored;  // null: no key
    const SwitchState& expected;
  };
  // "TRUE" and "True" both count as on; "false", "yes" and a missing key all leave the switch off.
  const Case cases[] = {{nullptr, kOff}, {"TRUE", kOn}, {"True", kOn}, {"false", kOff}, {"yes", kOff}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored != nullptr ? c.stored : "missing");
    Store(c.stored != nullptr ? std::string(" \n[General Preferences]\nShowAdvancedPrefs=") + c.stored + "\n" : "");
    MainWindow::instance();
    PrefsWindow& prefs = PrefsWindow::instance();
    // The expected value is on exactly when the case refers to kOn itself, compared by address.
    EXPECT_EQ(prefs.ShowAdvancedControls.Value(), &c.expected == &kOn);
    EXPECT_EQ(StateOf(prefs), c.expected);
    // The basic Filters controls and GroupBox4's position stay the same in both states.
    EXPECT_TRUE(prefs.GroupBox2.Visible() && prefs.FileExtensions.Visible());
    EXPECT_EQ(prefs.GroupBox4.Left(), 188);
    // Rebuilding between cases makes each pass build both windows from its own stored text.
    TearDown();
    SetUp();
  }
}

TEST_F(AdvancedSettingsSwitch, TogglingEndsInTheFinalStateWithoutDriftAndHiddenControlsKeepTheirValues) {
  PrefsWindow& prefs = PrefsWindow::instance();
  MainWindow& main = MainWindow::instance();
  main.doRecursive.SetValue(true);
  prefs.ReplaceAmp.SetValue(true);
  // Four rounds in both directions show that the group height does not grow or shrink on repeated
  // toggles.
  for (int round = 0; round < 4; ++round) {
    prefs.ShowAdvancedControls.SetValue(true);
    EXPECT_EQ(StateOf(prefs), kOn) << round;
    prefs.ShowAdvancedControls.SetValue(false);
    EXPECT_EQ(StateOf(prefs), kOff) << round;
  }
  // Hiding a control leaves its value alone, so both values set before the toggling survive.
  EXPECT_TRUE(main.doRecursive.Value());
  EXPECT_TRUE(prefs.ReplaceAmp.Value());
}

}  // namespace
