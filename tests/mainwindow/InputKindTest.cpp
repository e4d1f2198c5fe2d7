// The input kind: restored from the preferences file when the window
// opens, applied to the controls when the user picks it; the Preferences
// button.
#include "WorkFixture.h"
#include "core/RunControls.h"

#include <string>

namespace {

class InputKind : public WorkFixture {
 protected:
  // A fresh main window that opens over the stored values.
  void Reopen(const std::vector<std::pair<std::string, std::string>>& stored) {
    delete &MainWindow::built();
    for (const auto& [key, value] : stored) store().writeItemString("General Preferences", key, value);
    main = &MainWindow::built();
    main->Open();
  }
};

TEST_F(InputKind, RestoredFromThePreferencesFile) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;
    bool file, folder, webFolder;
  };
  const Case cases[] = {
      {"nothing stored", {}, false, false, true},
      {"only the old folder key", {{"Fo&lder  -", "true"}}, false, true, false},
      {"folder stored",
       {{"F&ile", "false"}, {"Fo&lder -", "TRUE"}, {"Entire &Web Folder", "false"}},
       false,
       true,
       false},
      {"file stored", {{"F&ile", "True"}, {"Fo&lder -", "false"}, {"Entire &Web Folder", "FALSE"}}, true, false, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Reopen(c.stored);
    EXPECT_EQ(main->SelectAFile.Value(), c.file) << c.name;
    EXPECT_EQ(main->SelectAFolder.Value(), c.folder) << c.name;
    EXPECT_EQ(main->SelectWebFolder.Value(), c.webFolder) << c.name;
    EXPECT_EQ(main->doRecursive.Enabled(), c.folder) << c.name;
    EXPECT_EQ(main->SelectButton.Caption(), c.webFolder ? "&Start" : "&Select...") << c.name;
  }
}

TEST_F(InputKind, PickingAKindSetsUpTheControls) {
  const Platform::Color grey{120, 120, 120}, blue{0, 0, 255};
  // File with the recursion box on keeps the recursion flag.
  main->SelectAFolder.SetValue(true);
  main->doRecursive.SetValue(true);
  GlobalThings::recursiveFolder = true;
  main->SelectAFile.SetValue(true);
  EXPECT_EQ(main->SelectButton.Caption(), "&Select...");
  EXPECT_TRUE(GlobalThings::recursiveFolder);
  EXPECT_FALSE(main->doRecursive.Enabled());
  EXPECT_FALSE(main->SmartHandlingOn.Enabled());
  EXPECT_FALSE(main->SmartModeDisplay.Enabled());
  EXPECT_EQ(main->SmartModeDisplay.TextColor(), grey);
  EXPECT_EQ(main->Hints.Text(),
            "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.");

  // Then the folder, with Smart Handling recorded on and the Since mode.
  GlobalThings::smartHandlingStatus = true;
  prefs->Find<Platform::RadioButton>("DateDefined").SetValue(true);
  main->SinceButton.SetVisible(false);
  main->SelectAFolder.SetValue(true);
  EXPECT_EQ(main->SelectButton.Caption(), "&Select...");
  EXPECT_TRUE(main->doRecursive.Enabled());
  EXPECT_TRUE(main->SmartHandlingOn.Enabled());
  EXPECT_TRUE(main->SmartHandlingOn.Value());
  EXPECT_TRUE(main->SmartModeDisplay.Enabled());
  EXPECT_EQ(main->SmartModeDisplay.TextColor(), blue);
  EXPECT_TRUE(main->SinceButton.Visible());
  EXPECT_TRUE(main->SinceButton.Enabled());

  // The entire web folder always recurses.
  main->doRecursive.SetValue(false);
  main->SelectWebFolder.SetValue(true);
  EXPECT_EQ(main->SelectButton.Caption(), "&Start");
  EXPECT_TRUE(GlobalThings::recursiveFolder);
  EXPECT_FALSE(main->doRecursive.Enabled());
  EXPECT_TRUE(main->SmartHandlingOn.Enabled());
}

// The folder kind puts the recorded Smart Handling value back before it
// looks at the check box; the web folder kind looks first and puts it back
// last, and the switch's own handler then follows the value it gets, so in
// either order the mode display ends as the switch shows. Each row starts
// from the file kind: mode display off and grey, Since button hidden.
TEST_F(InputKind, SmartHandlingFollowsTheKindsOwnOrder) {
  const Platform::Color grey{120, 120, 120}, blue{0, 0, 255};
  struct Case {
    const char* name;
    bool webFolder, boxBefore, recorded, sinceMode;
    bool displayInForce;  // enabled and blue; else disabled and grey
  };
  const Case cases[] = {
      {"folder, recorded on, Since mode", false, false, true, true, true},
      {"folder, recorded off, box on", false, true, false, true, false},
      {"web folder, box off, recorded on, Since mode", true, false, true, true, true},
      {"web folder, box on, recorded off, Since mode", true, true, false, true, false},
      {"web folder, box on, recorded on, other mode", true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main->SelectAFile.SetValue(true);
    main->SmartHandlingOn.SetValue(c.boxBefore);
    GlobalThings::smartHandlingStatus = c.recorded;
    prefs->Find<Platform::RadioButton>(c.sinceMode ? "DateDefined" : "FileSize").SetValue(true);
    main->SinceButton.SetVisible(false);
    (c.webFolder ? main->SelectWebFolder : main->SelectAFolder).SetValue(true);

    EXPECT_EQ(main->SmartHandlingOn.Value(), c.recorded);
    EXPECT_TRUE(main->SmartHandlingOn.Enabled());
    EXPECT_EQ(main->SmartModeDisplay.Enabled(), c.displayInForce);
    EXPECT_EQ(main->SmartModeDisplay.TextColor(), c.displayInForce ? blue : grey);
    EXPECT_EQ(main->SinceButton.Visible(), c.displayInForce && c.sinceMode);
    EXPECT_EQ(main->doRecursive.Enabled(), !c.webFolder);
  }
}

TEST_F(InputKind, ThePointerOnSelectRecordsSmartHandlingAndReturnDoesNot) {
  main->SmartHandlingOn.SetValue(true);
  GlobalThings::smartHandlingStatus = false;
  main->SelectButton.MouseEnter();
  EXPECT_TRUE(GlobalThings::smartHandlingStatus);
  main->SmartHandlingOn.SetValue(false);
  GlobalThings::smartHandlingStatus = true;
  main->SelectButton.Action();
  EXPECT_TRUE(GlobalThings::smartHandlingStatus);
  main->Worker.WaitUntilFree();
}

}  // namespace
