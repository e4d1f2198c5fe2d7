// The Smart Handling switch, its mode label and the Since button: the
// label's colour and the hint follow the switch, a click on the label
// moves to the next mode, the hover tags, and the Since button opening the
// Preferences window on its Smart Handling tab.
#include "WorkFixture.h"
#include "core/RunControls.h"
#include "platform/ui/TabPanel.h"

#include <QTest>

#include <initializer_list>
#include <string>

namespace {

// The mode label is grey when the switch is off or the label cannot be used, and blue when Smart
// Handling is on.
constexpr Platform::Color kGrey{120, 120, 120}, kBlue{0, 0, 255};

class SmartHandlingControls : public WorkFixture {
 protected:
  void SetUp() override {
    WorkFixture::SetUp();
    // Each test starts with Smart Handling off and the Preferences window counted as hidden.
    GlobalThings::smartHandlingStatus = false;
    GlobalThings::PrefsWindowVisible = false;
  }

  // Smart Handling usable: the entire web folder as input, controls idle.
  void UseWebFolderInput() {
    main->SelectWebFolder.SetValue(true);
    // The switch is enabled by hand, as the idle state does for this input.
    main->SmartHandlingOn.SetEnabled(true);
  }

  // Qt's test events send a real left click at (5, 5) inside the widget, so the control's own
  // mouse handlers run.
  void Click(Platform::Control& control) { QTest::mouseClick(control.QtWidget(), Qt::LeftButton, {}, QPoint(5, 5)); }

  // The Since mode's label is built from the Preferences window's RealDateField, so the
  // expectations follow whatever date it holds.
  std::string SinceText() const { return "Since " + prefs->RealDateField.Text(); }
};

TEST_F(SmartHandlingControls, ClicksOnTheLabelGoThroughTheFourModes) {
  UseWebFolderInput();
  // With the switch off, the label stays on Date + Time and the DateTime option stays set.
  Click(main->SmartModeDisplay);
  EXPECT_EQ(main->SmartModeDisplay.Text(), "Date + Time") << "the switch is off";
  EXPECT_TRUE(prefs->DateTime.Value());

  main->SmartHandlingOn.SetValue(true);
  // The Since mode's label carries the date, its hint a placeholder.
  const char* const modes[] = {"Today", "Since", "File Size", "Date + Time"};
  // Each mode is copied into a std::string so that == compares text, not pointers.
  for (const std::string mode : modes) {
    const bool since = mode == "Since";
    // The pointer label over the mode label takes most clicks.
    Click(mode == "File Size" ? main->SmartModeDisplay : main->cursorMac);
    const std::string label = since ? SinceText() : mode;
    EXPECT_EQ(main->SmartModeDisplay.Text(), label);
    EXPECT_EQ(main->SinceButton.Visible(), since) << mode;
    if (since) {
      EXPECT_TRUE(main->SinceButton.Enabled());
    }
    EXPECT_EQ(main->SmartModeDisplay.HelpTag(),
              "You can change the Smart Handling Mode by clicking on '" + label + "'.");
    // File Size is reached by clicking the label itself, so the pointer label's tag is compared
    // only in the other modes.
    if (mode != "File Size") {
      EXPECT_EQ(main->cursorMac.HelpTag(), main->SmartModeDisplay.HelpTag());
    }
    // The hint shows the placeholder "Since <date>" where the label shows the real date.
    const std::string hinted = since ? "Since <date>" : mode;
    EXPECT_EQ(main->Hints.Text(), "You have chosen to only handle modified files. To change the mode '" + hinted +
                                      "' you may go to the Smart Handling tab in Preferences or click on '" + hinted +
                                      "' at left below.");
  }
  // Four clicks bring the Preferences window back to DateTime alone, with the other three options
  // cleared.
  EXPECT_TRUE(prefs->DateTime.Value());
  EXPECT_FALSE(prefs->DateToday.Value() || prefs->DateDefined.Value() || prefs->FileSize.Value());
}

TEST_F(SmartHandlingControls, TheSwitchColoursTheLabelAndSetsTheHint) {
  UseWebFolderInput();
  // DateDefined in Preferences makes Since the mode shown once the switch is on.
  prefs->DateDefined.SetValue(true);
  main->SmartHandlingOn.SetValue(true);
  EXPECT_TRUE(GlobalThings::smartHandlingStatus);
  EXPECT_EQ(main->SmartModeDisplay.Text(), SinceText());
  EXPECT_TRUE(main->SmartModeDisplay.Enabled());
  EXPECT_EQ(main->SmartModeDisplay.TextColor(), kBlue);
  EXPECT_TRUE(main->SinceButton.Visible() && main->SinceButton.Enabled());
  EXPECT_EQ(main->Hints.Text(), "You have chosen to only handle modified files. To change the mode '" + SinceText() +
                                    "' you may go to the Smart Handling tab in Preferences or click on '" +
                                    SinceText() + "' at left below.");

  struct Case {
    const char* hint;
    const char* after;
  };
  // Turning the switch off keeps either of the two Log hints as they are and replaces any other
  // hint with the drop spot hint.
  const Case cases[] = {
      {"No Log lines available for selection.", "No Log lines available for selection."},
      {"Select the line in the log that refers to the file you want to view.",
       "Select the line in the log that refers to the file you want to view."},
      {"Anything else", "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT."},
  };
  for (const Case& c : cases) {
    // The switch is turned on again in each case, so turning it off is a real change every time.
    main->SmartHandlingOn.SetValue(true);
    main->Hints.SetText(c.hint);
    main->SmartHandlingOn.SetValue(false);
    EXPECT_EQ(main->Hints.Text(), c.after);
    EXPECT_FALSE(GlobalThings::smartHandlingStatus);
    EXPECT_FALSE(main->SmartModeDisplay.Enabled());
    EXPECT_EQ(main->SmartModeDisplay.TextColor(), kGrey);
    EXPECT_FALSE(main->SinceButton.Visible());
  }
}

TEST_F(SmartHandlingControls, StoredOnWhileTheSwitchIsDisabledGivesAGreyLabel) {
  prefs->DateDefined.SetValue(true);
  // The window from SetUp is deleted so that a new one runs Open and reads the stored switch.
  delete &MainWindow::built();
  store().writeItemString("General Preferences", "Sm&art Handling", "TRUE");
  main = &MainWindow::built();
  main->Open();
  EXPECT_TRUE(main->SmartHandlingOn.Value());
  // Open sets the switch on from the store but leaves it disabled, and the label grey and
  // unusable, until the controls are idle.
  EXPECT_FALSE(main->SmartHandlingOn.Enabled());
  EXPECT_FALSE(main->SmartModeDisplay.Enabled());
  EXPECT_EQ(main->SmartModeDisplay.TextColor(), kGrey);
  EXPECT_FALSE(main->SinceButton.Visible());
  // Once the controls are idle, the label is usable.
  GlobalThings::EnableControls();
  EXPECT_TRUE(main->SmartModeDisplay.Enabled());
}

TEST_F(SmartHandlingControls, HoverTagsFollowTheHelpTagSwitchAndTheInput) {
  const std::string fileTag = "Currently disabled because Smart Handling does not make sense when you select a file.";
  const std::string switchTag =
      "The Smart Handling option enables you to automatically handle only your modified files. For details see the "
      "Smart Handling tab in Preferences.";
  struct Case {
    const char* name;
    bool helpTags, fileInput, switchOn;
    std::string switchTag, labelTag;
  };
  // With help tags off, entering leaves both tags at "before". With file input both get the file
  // tag. Otherwise the switch gets its fixed tag and the label names the mode, or says the
  // checkbox is unchecked.
  const Case cases[] = {
      {"tags off leave the tags", false, false, true, "before", "before"},
      {"file input", true, true, false, fileTag, fileTag},
      {"switch on", true, false, true, switchTag,
       "You can change the Smart Handling Mode by clicking on 'Date + Time'. For details see the Smart Handling tab "
       "in Preferences."},
      {"switch off", true, false, false, switchTag,
       "Currently disabled because the 'Smart Handling' checkbox has not been checked."},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case, so no input or tag carries over.
    TearDown();
    SetUp();
    if (c.fileInput) {
      main->SelectAFile.SetValue(true);
    } else {
      UseWebFolderInput();
    }
    // On, then as the case has it, so that the label follows the switch.
    main->SmartHandlingOn.SetValue(true);
    main->SmartHandlingOn.SetValue(c.switchOn);
    main->HelpWindowInfo.SetValue(c.helpTags);
    // Both tags are preset to "before" so it shows whether entering rewrote them.
    main->SmartHandlingOn.SetHelpTag("before");
    main->SmartModeDisplay.SetHelpTag("before");
    main->SmartHandlingOn.MouseEnter();
    // Over the label's text the pointer is over the label that lies on it.
    main->cursorMac.MouseEnter();
    EXPECT_EQ(main->SmartHandlingOn.HelpTag(), c.switchTag) << c.name;
    EXPECT_EQ(main->SmartModeDisplay.HelpTag(), c.labelTag) << c.name;
    EXPECT_EQ(main->cursorMac.HelpTag(), c.labelTag) << c.name;
  }
}

TEST_F(SmartHandlingControls, TheSinceButtonOpensTheSmartHandlingTab) {
  UseWebFolderInput();
  prefs->DateDefined.SetValue(true);
  main->SmartHandlingOn.SetValue(true);
  prefs->PrefsTabValue = 3;
  main->CurrentProcessString.SetText("Done");
  main->SinceButton.Push();
  EXPECT_TRUE(GlobalThings::PrefsWindowVisible);
  EXPECT_TRUE(prefs->Visible());
  // The Since button opens tab index 2, the Smart Handling tab, whatever PrefsTabValue held before
  // (3 here).
  EXPECT_EQ(prefs->TabPanel1.Value(), 2);
  EXPECT_EQ(main->CurrentProcessString.Text(), "");
  // Opening Preferences this way also clears the status text and disables the selection and Smart
  // Handling controls.
  for (Platform::Control* control :
       std::initializer_list<Platform::Control*>{&main->SelectButton, &main->SelectAFile, &main->SmartHandlingOn,
                                                 &main->SinceButton, &main->SmartModeDisplay})
    EXPECT_FALSE(control->Enabled()) << control->Name();
}

}  // namespace
