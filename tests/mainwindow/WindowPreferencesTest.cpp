// The main window's section of the preferences file, byte for byte, and the
// window events that keep its geometry in step.
#include "TestFiles.h"
#include "WorkFixture.h"

#include <string>

namespace {

using WindowPreferences = WorkFixture;
using TestSupport::CRLines;

// The window and the viewers as a user left them, advanced settings hidden.
void ArrangeWindow(MainWindow& main, PrefsWindow& prefs) {
  // Every value set here reappears in the expected rows. For example, SetLeft(-20) gives
  // "WindowLeft=-20" and iViewerLeft = -6 gives "ImageViewerLeft=-6", negative values written as
  // they are.
  main.SmartHandlingOn.SetValue(true);
  main.OptimizeWebFolder.SetText("Web Folder: site");
  main.SelectWebFolder.SetValue(true);
  main.doRecursive.SetValue(true);
  // The caption "Fo&lder" becomes the key "Fo&lder=false". The stored "Fo&lder -=true" line is
  // kept as it was, ahead of the rewritten rows.
  main.SelectAFolder.SetCaption("Fo&lder");
  prefs.directConnect.SetValue(true);
  prefs.ShowAdvancedControls.SetValue(false);
  main.SetWidth(700);
  main.SetHeight(600);
  main.SetLeft(-20);
  main.SetTop(40);
  GlobalThings::LogPath = "/logs/";
  GlobalThings::ViewerTop = 1;
  GlobalThings::ViewerLeft = 2;
  GlobalThings::ViewerWidth = 3;
  GlobalThings::ViewerHeight = 4;
  GlobalThings::iViewerTop = 5;
  GlobalThings::iViewerLeft = -6;
}

// Rows 7 to 23, written alike with or without a reset.
const std::string kCommonRows =
    "Log Folder Path=/logs/\nF&ile=false\nFo&lder=false\nEntire &Web Folder=true\nRecursive=true\n"
    "Cable/ADSL/VDSL/T1/T3=true\nShowAdvancedPrefs=false\nWindowHeight=600\nWindowWidth=700\nWindowLeft=-20\n"
    "WindowTop=40\nHTMLViewerTop=1\nHTMLViewerLeft=2\nHTMLViewerWidth=3\nHTMLViewerHeight=4\nImageViewerTop=5\n"
    "ImageViewerLeft=-6\n";

// With a reset pending, the five configuration rows and Options are written empty, and Smart
// Handling as false, although the arranged window holds other values.
TEST_F(WindowPreferences, WritesTheKeysInOrderAndTheFileWhole) {
  struct Case {
    const char* name;
    bool reset;
    std::string firstRows, options;
  };
  const std::string web = Path("website/site/"), output = Path("Optimizer Output/");
  const Case cases[] = {
      {"configuration kept, Options untouched", false,
       "Current Web Folder Path=" + web + "\nOptimizer Output Path=" + output +
           "\nCurrent Web Folder Name=site\nSm&art Handling=true\nOptimizeWebFolder=Web Folder: site\n",
       "Options=site\tfalse"},
      {"reset pending: configuration and Options empty", true,
       "Current Web Folder Path=\nOptimizer Output Path=\nCurrent Web Folder Name=\nSm&art Handling=false\n"
       "OptimizeWebFolder=\n",
       "Options="},
  };
  // Arranged before the window opened, so no move goes into the store.
  main->hasOpened = false;
  // The store text is set again in each round, so the reset case does not start from the first
  // case's output.
  for (const Case& c : cases) {
    // The folder button was stored under its caption with advanced settings shown.
    store().PrefText =
        CRLines(" \n[Optimization Options]\nOptions=site\tfalse\n \n[General Preferences]\nFo&lder -=true\n");
    store().fileInfo = Platform::FolderItem::FromPath(Path("config/Quillmere Preferences"));
    GlobalThings::ResetPrefs = c.reset;
    ArrangeWindow(*main, *prefs);

    main->WriteMainPrefs();

    // The file on disk must equal the store's text followed by one more "\r".
    const std::string expected = CRLines(" \n[Optimization Options]\n" + c.options +
                                         "\n \n[General Preferences]\nFo&lder -=true\n" + c.firstRows + kCommonRows);
    EXPECT_EQ(store().PrefText, expected) << c.name;
    EXPECT_EQ(tree().Contents("home/config/Quillmere Preferences"), expected + "\r") << c.name;
  }
  // Neither write may raise a dialog.
  EXPECT_TRUE(dialogs().Requests().empty());
}

TEST_F(WindowPreferences, AFileThatCannotBeWrittenIsReportedByName) {
  store().fileInfo = Platform::FolderItem::FromPath(Path("config/Quillmere Preferences"));
  // A folder standing at the file's place makes the write fail; the message quotes the file's full
  // path.
  tree().MakeFolder("home/config/Quillmere Preferences");  // a folder where the file should be

  main->WriteMainPrefs();

  ASSERT_EQ(dialogs().Requests().size(), 1u);
  EXPECT_EQ(dialogs().Requests()[0].message,
            "Could not save the preferences file \"" + Path("config/Quillmere Preferences") + "\".");
}

// Before hasOpened the move is not stored. Afterwards Left and Top are stored, and the hidden
// preferences window follows: its left is the same 120, and its top is 80 + 23 = 103.
TEST_F(WindowPreferences, AMoveIsStoredOnceOpenAndDragsThePreferencesWindowAlong) {
  main->hasOpened = false;
  main->SetLeft(120);
  main->SetTop(80);
  main->Event_Moved();
  EXPECT_EQ(store().readItem("General Preferences", "WindowLeft"), "");

  main->hasOpened = true;
  main->Event_Moved();
  EXPECT_EQ(store().readItem("General Preferences", "WindowLeft"), "120");
  EXPECT_EQ(store().readItem("General Preferences", "WindowTop"), "80");
  EXPECT_EQ(prefs->Left(), 120);
  EXPECT_EQ(prefs->Top(), 103);
  EXPECT_FALSE(prefs->Visible());
}

TEST_F(WindowPreferences, AResizeFitsTheOutputPathLabelToItsText) {
  main->OutputPathString.SetText("/home/someone/a rather long path/Optimizer Output/");
  main->SetWidth(800);
  // Resizing to 800 sets the label's width to the text's width plus 10.
  EXPECT_EQ(main->OutputPathString.Width(), main->OutputPathString.StringWidth(main->OutputPathString.Text()) + 10);
}

// The mouse up clears the list's heading index to -1, but leaves the row and its selection.
TEST_F(WindowPreferences, ReleasingTheMouseOnTheWindowClearsOnlyTheHeadingMark) {
  main->LogList.AddRow("site/index.html");
  main->LogList.SetSelected(0, true);
  main->LogList.SetHeadingIndex(1);

  EXPECT_TRUE(main->Event_MouseDown(5, 5));
  main->Event_MouseUp(5, 5);

  EXPECT_EQ(main->LogList.HeadingIndex(), -1);
  EXPECT_EQ(main->LogList.ListCount(), 1);
  EXPECT_TRUE(main->LogList.Selected(0));
}

// While quitting, Event_CancelClose returns false either way. With DontWritePrefs set nothing is
// written; otherwise the file is written with the "site" name that SetUp configured.
TEST_F(WindowPreferences, QuittingWritesThePreferencesUnlessTold) {
  store().fileInfo = Platform::FolderItem::FromPath(Path("config/Quillmere Preferences"));
  GlobalThings::isQuitting = true;
  main->DontWritePrefs = true;
  EXPECT_FALSE(main->Event_CancelClose(true));
  EXPECT_FALSE(tree().Item("home/config/Quillmere Preferences")->Exists());

  main->DontWritePrefs = false;
  EXPECT_FALSE(main->Event_CancelClose(true));
  EXPECT_EQ(store().readItem("General Preferences", "Current Web Folder Name"), "site");
  EXPECT_TRUE(tree().Item("home/config/Quillmere Preferences")->Exists());
}

}  // namespace
