// The main window's Open: the stored geometry and update settings, the
// repairs of the web-folder label, the default input, the duplicate web
// folder check it waits for and what ends that wait, the update check at
// launch, and the hand-over to the configuration wizard.
#include "WorkFixture.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/WindowAccessors.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

namespace {

// The main window before its Open has run.
class MainWindowStartUp : public WorkFixture {
 protected:
  bool OpensMainWindowAtSetUp() const override { return false; }
  void Store(const char* section, const char* key, const std::string& value) const {
    store().writeItemString(section, key, value);
  }
};

constexpr const char* kGeneral = "General Preferences";

bool Checked(const PrefsWindow& prefs, const char* name) { return prefs.Find<Platform::CheckBox>(name).Value(); }

// A thread that only ends when the test is over.
void WorkForEver() {
  for (;;) Platform::Thread::Current()->Sleep(5);
}

TEST_F(MainWindowStartUp, TakesTheStoredGeometryWithinItsLimits) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> stored;
    int width, height;
    std::optional<int> left, top;  // none: as the layout placed the window
  };
  const Case cases[] = {
      {"nothing stored", {}, 635, 540, std::nullopt, std::nullopt},
      {"too low", {{"WindowHeight", "300"}}, 635, 540, std::nullopt, std::nullopt},
      {"larger", {{"WindowHeight", "545"}, {"WindowWidth", "700"}}, 700, 545, std::nullopt, std::nullopt},
      {"too narrow, not a number", {{"WindowWidth", "wide"}}, 635, 540, std::nullopt, std::nullopt},
      {"off the left and top", {{"WindowLeft", "-20"}, {"WindowTop", "-1"}}, 635, 540, 100, 100},
      {"at the edge", {{"WindowLeft", "0"}, {"WindowTop", "40"}}, 635, 540, 0, 40},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const int layoutLeft = main->Left(), layoutTop = main->Top();
    for (const auto& [key, value] : c.stored) Store(kGeneral, key, value);
    main->Open();
    EXPECT_EQ(main->Width(), c.width) << c.name;
    EXPECT_EQ(main->Height(), c.height) << c.name;
    // The window system may keep the frame's border on the screen.
    EXPECT_NEAR(main->Left(), c.left.value_or(layoutLeft), 2) << c.name;
    EXPECT_NEAR(main->Top(), c.top.value_or(layoutTop), 2) << c.name;
    // A stored size applies before the path is shown; the label still
    // shows it whole.
    EXPECT_EQ(main->OutputPathString.Width(), main->OutputPathString.StringWidth(Path("Optimizer Output/")) + 10)
        << c.name;
  }
}

// A stored top of 0 would put the title and menu bars above the screen.
TEST_F(MainWindowStartUp, KeepsItsTitleAndMenuBarsOnTheScreen) {
  Store(kGeneral, "WindowLeft", "0");
  Store(kGeneral, "WindowTop", "0");
  main->Open();
  ASSERT_TRUE(main->Visible());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(main->QtWindow()->frameGeometry()));
}

TEST_F(MainWindowStartUp, TakesTheViewerFramesAsStored) {
  Store(kGeneral, "HTMLViewerTop", "-5");
  Store(kGeneral, "HTMLViewerLeft", "12");
  Store(kGeneral, "HTMLViewerWidth", "800");
  Store(kGeneral, "ImageViewerTop", "33");
  Store(kGeneral, "ImageViewerLeft", "44x");
  main->Open();
  EXPECT_EQ(GlobalThings::ViewerTop, -5);
  EXPECT_EQ(GlobalThings::ViewerLeft, 12);
  EXPECT_EQ(GlobalThings::ViewerWidth, 800);
  EXPECT_EQ(GlobalThings::ViewerHeight, 0);
  EXPECT_EQ(GlobalThings::iViewerTop, 33);
  EXPECT_EQ(GlobalThings::iViewerLeft, 44);
}

// The update check at launch needs both boxes and a window left open
// during the wait.
TEST_F(MainWindowStartUp, ArmsTheUpdateCheckOnlyWithBothBoxesOn) {
  struct Case {
    const char* name;
    const char* checkUpdate;  // nullptr: not stored
    const char* olderKey;
    const char* newerKey;
    bool closedDuringWait;
    // Expected:
    bool direct, check, armed;
  };
  const Case cases[] = {
      {"both on", "true", nullptr, nullptr, false, true, true, true},
      {"check stored in capitals", "TRUE", nullptr, "true", false, true, true, true},
      {"no check key", nullptr, nullptr, nullptr, false, true, false, false},
      {"check off", "false", nullptr, nullptr, false, true, false, false},
      {"older key off wins", "true", "false", "true", false, false, false, false},
      {"newer key off", "true", "true", "false", false, false, false, false},
      {"window closed during the wait", "true", nullptr, nullptr, true, true, true, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (c.checkUpdate) Store("Starting Up", "Check for update of Quillmere", c.checkUpdate);
    if (c.olderKey) Store(kGeneral, "Cable/ADSL/DSL/T1/T3", c.olderKey);
    if (c.newerKey) Store(kGeneral, "Cable/ADSL/VDSL/T1/T3", c.newerKey);
    GlobalThings::ManualUpdateCheck = true;
    if (c.closedDuringWait) {
      operation = [this] {
        main->Close();
        GlobalThings::dupReady = true;
      };
    }
    main->Open();
    EXPECT_EQ(Checked(*prefs, "directConnect"), c.direct) << c.name;
    EXPECT_EQ(Checked(*prefs, "CheckUpdate"), c.check) << c.name;
    EXPECT_EQ(main->Timer2.Mode() == Platform::TimerMode::Single, c.armed) << c.name;
    EXPECT_EQ(main->Timer2.Period(), 100) << c.name;
    EXPECT_EQ(GlobalThings::ManualUpdateCheck, !c.armed) << c.name;
    EXPECT_EQ(GlobalThings::MainWindowClosed, c.closedDuringWait) << c.name;
  }
}

TEST_F(MainWindowStartUp, RepairsTheWebFolderLabel) {
  struct Case {
    const char* stored;  // nullptr: not stored
    const char* shown;
  };
  const Case cases[] = {
      {nullptr, "Web Folder: "},
      {"Web Folder: ", "Web Folder: site"},
      {"Web folder: mysite", "Web Folder: mysite"},
      {"web FOLDER: web folder", "Web Folder: web folder"},
      {"Web Folder: other", "Web Folder: other"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (c.stored) Store(kGeneral, "OptimizeWebFolder", c.stored);
    main->Open();
    EXPECT_EQ(main->OptimizeWebFolder.Text(), c.shown) << (c.stored ? c.stored : "(none)");
  }
}

// What a restart with a configured web folder shows: the folders' labels,
// the Log's columns, the drop-spot hint, an idle status, the folder input.
TEST_F(MainWindowStartUp, ShowsTheWindowSetUpForTheConfiguredFolders) {
  main->CurrentProcessString.SetText("left over");
  main->Open();
  EXPECT_TRUE(main->Visible());
  EXPECT_TRUE(GlobalThings::MainWindowVisible);
  EXPECT_EQ(operationsStarted, 1);
  EXPECT_FALSE(main->SyncDupWebFolder || main->RefreshDupWebFolder);
  EXPECT_TRUE(main->hasOpened);
  EXPECT_EQ(main->OutputPathString.Text(), Path("Optimizer Output/"));
  EXPECT_EQ(GlobalThings::savePath, Path("Optimizer Output/"));
  EXPECT_EQ(main->CurrentProcessString.Text(), "");
  EXPECT_EQ(main->LogList.ColumnCount(), 3);
  EXPECT_EQ(main->LogList.ColumnWidths(), "80%,14%,6%");
  EXPECT_EQ(main->LogList.Heading(1), "Bytes Saved");
  EXPECT_EQ(main->Hints.Text(),
            "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.");
  EXPECT_EQ(main->Timer12.Mode(), Platform::TimerMode::Single);
  EXPECT_TRUE(dialogs().Requests().empty());
}

// The Folder input is chosen only when no stored input is on.
TEST_F(MainWindowStartUp, ChoosesTheFolderInputWhenNoneIsOn) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> stored;
    const char* chosen;
  };
  const Case cases[] = {
      {"nothing stored", {}, "SelectWebFolder"},
      {"every input off", {{"Entire &Web Folder", "false"}}, "SelectAFolder"},
      {"the file input", {{"Entire &Web Folder", "false"}, {"F&ile", "true"}}, "SelectAFile"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    for (const auto& [key, value] : c.stored) Store(kGeneral, key, value);
    main->Open();
    for (const Platform::RadioButton* input : {&main->SelectAFile, &main->SelectAFolder, &main->SelectWebFolder})
      EXPECT_EQ(input->Value(), input->Name() == c.chosen) << c.name << ": " << input->Name();
  }
}

TEST_F(MainWindowStartUp, EmptiesAnOutputPathWithoutASeparator) {
  GlobalThings::OptimizerOutputPath = "Macintosh HD";
  main->Open();
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, "");
  EXPECT_EQ(main->OutputPathString.Text(), "");
}

TEST_F(MainWindowStartUp, WithoutAWebFolderHandsOverToTheWizard) {
  static Platform::Window* wizard = nullptr;
  Platform::RegisterWindowAccessor("Welcome", []() -> Platform::Window& {
    // Kept to the end of the program, as the wizard is.
    if (wizard == nullptr)
      wizard = new Platform::Window({.className = "Welcome", .title = "Welcome to Quillmere!"}, {});
    return *wizard;
  });
  GlobalThings::thisWebFolderPath = "site";  // no separator: no web folder
  main->QtWindow()->show();                  // shown without opening it
  main->Open();
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(wizard->Visible());
  EXPECT_TRUE(GlobalThings::WelcomeVisible);
  EXPECT_FALSE(main->Visible());
  EXPECT_EQ(GlobalThings::thisWebFolderPath, "");
  EXPECT_EQ(operationsStarted, 0);
  EXPECT_TRUE(main->hasOpened);
  wizard->Hide();
}

// The wait lets the event loop run and ends by whichever comes first; the
// later steps run only after it.
TEST_F(MainWindowStartUp, TheWaitForTheDuplicateEndsByAFlagOrWithItsThread) {
  struct Case {
    const char* name;
    std::function<void(MainWindow&)> operation;
    bool threadStillAlive;
  };
  const Case cases[] = {
      {"duplicate ready",
       [](MainWindow&) {
         GlobalThings::dupReady = true;
         WorkForEver();
       },
       true},
      {"Stop pressed",
       [](MainWindow& main) {
         main.StopProcessButton.SetEnabled(true);
         QTimer::singleShot(20, [&main] { main.StopProcessButton.Push(); });
         WorkForEver();
       },
       true},
      {"web folder missing",
       [](MainWindow&) {
         GlobalThings::noWF = true;
         WorkForEver();
       },
       true},
      {"output folder failed",
       [](MainWindow& main) {
         main.OutputPathError = true;
         WorkForEver();
       },
       true},
      {"thread ended without a flag",
       [](MainWindow& main) {
         for (int turn = 0; turn < 5; ++turn) {
           EXPECT_FALSE(main.hasOpened);
           Platform::Thread::Yield();
         }
       },
       false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    operation = [this, &c] { c.operation(*main); };
    main->Open();
    EXPECT_TRUE(main->hasOpened) << c.name;
    EXPECT_EQ(main->Worker.Busy(), c.threadStillAlive) << c.name;
    EXPECT_FALSE(GlobalThings::isQuitting) << c.name;
  }
}

TEST_F(MainWindowStartUp, AThreadThatCannotBeMadeQuits) {
  threadCanBeMade = false;
  main->Open();
  ASSERT_EQ(dialogs().Requests().size(), 1u);
  EXPECT_EQ(dialogs().Requests()[0].message, "Error:  Not enough memory to duplicate your web folder.");
  EXPECT_TRUE(GlobalThings::isQuitting);
  EXPECT_FALSE(main->hasOpened);
}

TEST_F(MainWindowStartUp, DoesNothingWhenTheProgramIsQuittingAlready) {
  GlobalThings::isQuitting = true;
  main->Open();
  EXPECT_EQ(operationsStarted, 0);
  EXPECT_FALSE(main->Visible());
  EXPECT_FALSE(main->hasOpened);
}

}  // namespace
