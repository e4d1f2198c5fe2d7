// The main window's menu commands (bindings, the enabling rules, Options),
// the help-tag switch and the tags it gives, the Recursive box and the
// pointer over the Smart Handling mode label.
#include "WorkFixture.h"
#include "core/Menu.h"
#include "platform/system/MouseCursor.h"
#include "platform/ui/ApplicationMenus.h"
#include "platform/ui/MenuCommands.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The Stop button and the commands whose enabling the window decides.
const std::vector<std::string> kItems = {"FilePrintManual",
                                         "FilePurgeLog",
                                         "FileSaveCurrentLog",
                                         "ConfigureChooseNewWebFolder",
                                         "ConfigureResetPreferencesFile",
                                         "ConfigureChangeLocationofVeskOutputFolder",
                                         "ExtraOptions",
                                         "ExtraSynchronizeDuplicateWebFolder",
                                         "ExtraRefreshDuplicateWebFolder",
                                         "ExtraShowUpdateSyncLog"};

// Runs on WorkFixture's window (main) and Preferences window (prefs). It adds the application menu
// bar and resets the globals that decide menu enabling.
class MenusAndHelpTags : public WorkFixture {
 protected:
  void SetUp() override {
    // The bar is installed before the base setup and reset after the base teardown, so it is in
    // place for the whole life of the window the base builds.
    Platform::ApplicationMenus::SetBar(&Menu::instance());
    WorkFixture::SetUp();
    // These globals outlive a window. Clearing them here also resets the tests that rerun SetUp
    // between cases.
    GlobalThings::smartHandlingStatus = false;
    GlobalThings::PrefsWindowVisible = false;
  }
  void TearDown() override {
    WorkFixture::TearDown();
    Platform::ApplicationMenus::Reset();
    // Restored because tests set processing on and change the pointer; otherwise later tests would
    // inherit them.
    GlobalThings::IsProcessing = false;
    Platform::SetMouseCursor(Platform::MouseCursor::Standard);
  }

  // The commands the window offers after an enabling pass.
  std::vector<std::string> Enabled() const {
    // Runs the window's enabling rules, then reads back which listed items ended up enabled. The
    // result follows kItems order, so it compares with vectors built in that order.
    Platform::MenuCommands::RunEnablingPass(*main);
    std::vector<std::string> enabled;
    for (const std::string& name : kItems)
      if (main->MenuBarItem(name).Enabled()) enabled.push_back(name);
    return enabled;
  }

  // A fresh main window that opens over the stored values.
  void Reopen(const std::vector<std::pair<std::string, std::string>>& stored) {
    // The old window is deleted first, so the new one's Open reads only the values written here.
    delete &MainWindow::built();
    for (const auto& [key, value] : stored) {
      // The help-tag switch lives under "Dialog Preferences"; every other key, such as
      // "Recursive", is written under "General Preferences".
      const auto section = key == "WindowHelpTags" ? "Dialog Preferences" : "General Preferences";
      store().writeItemString(section, key, value);
    }
    main = &MainWindow::built();
    main->Open();
  }
};

TEST_F(MenusAndHelpTags, TheStateDecidesWhichCommandsAreOffered) {
  const std::vector<std::string> always = {"FilePurgeLog",
                                           "ConfigureChooseNewWebFolder",
                                           "ConfigureResetPreferencesFile",
                                           "ConfigureChangeLocationofVeskOutputFolder",
                                           "ExtraOptions",
                                           "ExtraSynchronizeDuplicateWebFolder",
                                           "ExtraRefreshDuplicateWebFolder"};
  // Builds the expected list in kItems order: the always-offered commands plus the case's extras,
  // limited to items the window has a handler for.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> expected;
    for (const std::string& name : kItems) {
      const bool listed = std::find(always.begin(), always.end(), name) != always.end() ||
                          std::find(extra.begin(), extra.end(), name) != extra.end();
      if (listed && main->MenuHandler(name) != nullptr) expected.push_back(name);
    }
    return expected;
  };
  struct Case {
    const char* name;
    bool busy, historyLogShown;
    const char* printText;
    bool updateLog, reportShown;
    std::vector<std::string> extra;  // besides those always offered while idle
  };
  const Case cases[] = {
      {"idle with nothing to save", false, false, "", false, false, {}},
      {"a run's log to save", false, false, "page.html", false, false, {"FileSaveCurrentLog"}},
      {"the History Log shown", false, true, "page.html", false, false, {}},
      {"a report hidden", false, false, "", true, false, {"ExtraShowUpdateSyncLog"}},
      {"the report shown", false, false, "", true, true, {}},
  };
  // TearDown then SetUp gives each case a new window and reset globals, so the cases cannot leak
  // state into each other.
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    main->HistoryLogVisible = c.historyLogShown;
    main->PrintField.SetText(c.printText);
    main->isUpdateLog = c.updateLog;
    main->CodeField.SetVisible(c.reportShown);
    EXPECT_EQ(Enabled(), with(c.extra)) << c.name;
  }

  // The Preferences window open, perhaps minimised: only the command that
  // brings it back.
  GlobalThings::PrefsWindowVisible = true;
  // While the Preferences window counts as visible, everything but Options is turned off, even
  // when idle.
  EXPECT_EQ(Enabled(), std::vector<std::string>{"ExtraOptions"});
  GlobalThings::PrefsWindowVisible = false;

  // Busy: nothing, printing the manual included, and the Stop button.
  main->PrintField.SetText("page.html");
  // Disabled beforehand, so the enabling pass itself is shown to turn the Stop button on while
  // busy.
  main->StopProcessButton.SetEnabled(false);
  GlobalThings::IsProcessing = true;
  EXPECT_EQ(Enabled(), std::vector<std::string>{});
  EXPECT_TRUE(main->StopProcessButton.Enabled());
}

TEST_F(MenusAndHelpTags, OptionsOpensThePreferencesInTheBusyState) {
  // Runs the Options command's handler just as choosing it from the menu would. Opening the
  // Preferences must then disable the window's selection controls.
  Platform::MenuCommands::Choose(*main, main->ExtraOptions());
  EXPECT_TRUE(GlobalThings::PrefsWindowVisible);
  EXPECT_TRUE(prefs->Visible());
  for (Platform::Control* control : std::initializer_list<Platform::Control*>{
           &main->SelectButton, &main->PrefButton, &main->SelectWebFolder, &main->HistoryLogButton})
    EXPECT_FALSE(control->Enabled()) << control->Name();
}

TEST_F(MenusAndHelpTags, TheSwitchesAreReadFromThePreferencesFile) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;
    bool helpTags, recursive;
  };
  // Only "false", in any letter case, turns a switch off. Nothing stored, "no" or "0" all leave it
  // on.
  const Case cases[] = {
      {"nothing stored", {}, true, true},
      {"false in capitals", {{"WindowHelpTags", "FALSE"}, {"Recursive", "FALSE"}}, false, false},
      {"false", {{"WindowHelpTags", "false"}, {"Recursive", "false"}}, false, false},
      {"anything else", {{"WindowHelpTags", "no"}, {"Recursive", "0"}}, true, true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // Preset to true so the false cases show that Open writes the stored value into the global.
    GlobalThings::recursiveFolder = true;
    Reopen(c.stored);
    EXPECT_EQ(main->HelpWindowInfo.Value(), c.helpTags) << c.name;
    EXPECT_EQ(main->doRecursive.Value(), c.recursive) << c.name;
    EXPECT_EQ(GlobalThings::recursiveFolder, c.recursive) << c.name;
    if (!c.helpTags) {
      EXPECT_EQ(main->SinceButton.HelpTag(), "") << c.name;
    }
  }
  // The switch is never stored.
  main->HelpWindowInfo.SetValue(false);
  // After the last case the store holds "no". Switching the box off and writing the window's
  // preferences leaves that "no" in place, showing the switch is not written.
  main->WriteMainPrefs();
  EXPECT_EQ(store().readItem("Dialog Preferences", "WindowHelpTags"), "no");
}

TEST_F(MenusAndHelpTags, TheSwitchGivesAndTakesTheInputControlsTags) {
  const std::string disabledLabel = "Currently disabled because the 'Smart Handling' checkbox has not been checked.";
  struct Case {
    const char* name;
    bool fileInput;
    std::string labelTag, recursiveTag;
  };
  const Case cases[] = {
      {"folder input", false, disabledLabel, "Optimize or check files also in subfolders of a selected folder."},
      {"file input", true, "before", "Currently disabled because the 'Folder' radio button has not been checked."},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    (c.fileInput ? main->SelectAFile : main->SelectAFolder).SetValue(true);
    // Toggled on and then off, so Smart Handling ends off after its change handler has run.
    main->SmartHandlingOn.SetValue(true);
    main->SmartHandlingOn.SetValue(false);
    main->HelpWindowInfo.SetValue(false);
    for (Platform::Control* control : std::initializer_list<Platform::Control*>{
             &main->SmartHandlingOn, &main->SmartModeDisplay, &main->SinceButton, &main->doRecursive})
      EXPECT_EQ(control->HelpTag(), "") << c.name << " " << control->Name();
    // Preset tag: with file input, switching help back on leaves it as "before", while with folder
    // input it is replaced by the disabled-label text.
    main->SmartModeDisplay.SetHelpTag("before");
    main->HelpWindowInfo.SetValue(true);
    EXPECT_EQ(main->SmartHandlingOn.HelpTag(),
              "The Smart Handling option enables you to automatically handle only your modified files.")
        << c.name;
    EXPECT_EQ(main->SmartModeDisplay.HelpTag(), c.labelTag) << c.name;
    EXPECT_EQ(main->SinceButton.HelpTag(),
              "Select a date for handling only files which have been changed since that date. The default date is "
              "yesterday.")
        << c.name;
    EXPECT_EQ(main->doRecursive.HelpTag(), c.recursiveTag) << c.name;
  }

  // The switch's own tag, and the Recursive box's whatever the switch says.
  main->HelpWindowInfo.MouseEnter();
  EXPECT_EQ(main->HelpWindowInfo.HelpTag(),
            "Activate the help tags that appear when you move the pointer over controls that need some explanation.");
  main->HelpWindowInfo.SetValue(false);
  main->HelpWindowInfo.MouseEnter();
  // On MouseEnter the Recursive box takes its tag from the Folder button alone; it ignores the
  // help switch, which is off here.
  main->doRecursive.MouseEnter();
  EXPECT_EQ(main->HelpWindowInfo.HelpTag(), "");
  EXPECT_EQ(main->doRecursive.HelpTag(), "Currently disabled because the 'Folder' radio button has not been checked.");
  main->SelectAFolder.SetValue(true);
  main->doRecursive.MouseEnter();
  EXPECT_EQ(main->doRecursive.HelpTag(), "Optimize files also in subfolders of a selected folder.");
}

TEST_F(MenusAndHelpTags, ThePointingHandOnlyOverAUsableModeLabel) {
  // Web-folder input with Smart Handling enabled. Toggling it on and then off runs its handler and
  // leaves it off.
  main->SelectWebFolder.SetValue(true);
  main->SmartHandlingOn.SetEnabled(true);
  main->SmartHandlingOn.SetValue(true);
  main->SmartHandlingOn.SetValue(false);
  main->cursorMac.MouseEnter();
  // While Smart Handling is off, entering the label sets no override cursor.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "Smart Handling is off";
  main->cursorMac.MouseExit();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  main->SmartHandlingOn.SetValue(true);
  main->cursorMac.MouseEnter();
  // ASSERT, because the next line dereferences the override cursor.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  main->cursorMac.MouseExit();
  // Leaving the label pops the pointing hand, so no override is left behind.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MenusAndHelpTags, TheRecursiveBoxSetsTheFolderRecursion) {
  main->SelectAFolder.SetValue(true);
  // The box writes straight into GlobalThings::recursiveFolder, in both directions.
  main->doRecursive.SetValue(false);
  EXPECT_FALSE(GlobalThings::recursiveFolder);
  main->doRecursive.SetValue(true);
  EXPECT_TRUE(GlobalThings::recursiveFolder);
}

}  // namespace
