// The checks of the web folder and the Optimizer Output folder, every
// branch with its texts; the relocation of the Optimizer Output folder; the
// configuration reset.
#include "WorkFixture.h"

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using FolderChecks = WorkFixture;

// This is the first message whenever the configured output folder is gone; every "Moved Away/" row
// expects it before any further message.
const std::string kMissingOutput =
    "Could not find the Optimizer Output folder. Maybe you have moved it or changed its name?\r\rSelect the "
    "Optimizer Output folder in the next dialog. If you cancel the dialog, a new Optimizer Output folder will be "
    "created on your desktop. Then you may choose 'Relocate Optimizer Output Folder' from the Configure menu.";
// This follows kMissingOutput when a cancelled selection cannot make the new folder because a file
// already has its name on the desktop.
const std::string kCannotCreate = "Could not create the Optimizer Output folder.";
// This is the single message every quitting row of WebFolderCheck expects; rows that do not quit
// expect no dialog at all.
const std::string kWebFolderGone =
    "Quillmere will quit because it cannot find your web folder. Maybe you have moved it or changed its name or path?";

// The message text of each recorded dialog request is collected in order, so a whole dialog
// sequence is compared with one EXPECT_EQ. An empty vector means no dialog was shown.
std::vector<std::string> Messages(const Platform::ScopedDialogResponder& responder) {
  std::vector<std::string> messages;
  for (const auto& request : responder.Requests()) messages.push_back(request.message);
  return messages;
}

// Each row resets the fixture, points the web folder path at its case, then checks the return
// value, the dialogs, the three quit flags and the window size together.
TEST_F(FolderChecks, WebFolderCheck) {
  struct Case {
    const char* name;
    // A value without "/" stands for no configured web folder: the check returns false with no
    // dialog and no quit.
    std::string path;  // below home; "-" for a path without "/"
    // The quits field drives isQuitting, ResetPrefs and noWF at once, since every quitting row
    // expects all three set. The resized field is true only when the web folder's parent is gone
    // too; then the window ends at 635 by 540 instead of the 900 by 700 set before the check.
    bool ok, quits, resized;
  };
  const Case cases[] = {
      {"no web folder configured", "-", false, false, false},
      {"there", "website/site/", true, false, false},
      {"gone, its folder still there", "website/gone/", false, true, false},
      {"gone with its folder", "nowhere/site/", false, true, true},
      {"a file in its place", "website/page.html", false, true, false},
  };
  // Calling TearDown then SetUp at the top of each pass gives every row a fresh tree, window and
  // globals, so the flags a quitting row sets cannot leak into the next row.
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The file is made for every row, so "a file in its place" finds a regular file rather than a
    // folder at its configured path.
    tree().MakeFile("home/website/page.html");
    main->SetWidth(900);
    main->SetHeight(700);
    GlobalThings::thisWebFolderPath = c.path == "-" ? "site" : Path(c.path);

    EXPECT_EQ(main->WebFolderPathOK(), c.ok) << c.name;

    EXPECT_EQ(Messages(dialogs()), c.quits ? std::vector<std::string>{kWebFolderGone} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(GlobalThings::isQuitting, c.quits) << c.name;
    EXPECT_EQ(GlobalThings::ResetPrefs, c.quits) << c.name;
    EXPECT_EQ(GlobalThings::noWF, c.quits) << c.name;
    EXPECT_EQ(main->Width(), c.resized ? 635 : 900) << c.name;
    EXPECT_EQ(main->Height(), c.resized ? 540 : 700) << c.name;
  }
}

// The output folder check is tried from a missing folder through each outcome of the folder dialog
// and of the Fix It question.
TEST_F(FolderChecks, OutputFolderCheck) {
  const std::string fixIt =
      "Could not identify the selected folder as Optimizer Output folder. Its name is \"Stuff\" but it must be "
      "\"Optimizer\xC2\xA0Output\". Do you want to fix this?";
  struct Case {
    const char* name;
    std::function<void(TestSupport::TemporaryTree&)> arrange;
    std::string outputPath;  // below home; "-" for a path without "/"
    // This is the folder the file dialog returns. Empty leaves the dialog unanswered, which these
    // rows treat as a cancel.
    std::vector<std::string> answer;
    std::string confirmation;  // the button pressed on the Fix It question
    bool ok, quits;
    // These are all dialog messages expected, in order.
    std::vector<std::string> messages;
    std::string pathAfter;  // below home; "" for unchanged
    // This is set only on the three cancelled rows that end with a new or adopted folder. Then
    // OutputPathString must show the new path, and that path must be a directory.
    bool outputPathError;
  };
  // This arrangement is for rows that need nothing beyond the fixture's own tree.
  const auto none = [](TestSupport::TemporaryTree&) {};
  // Example "another folder, Fix It": Backup/Stuff is not named as the output folder, so the fixIt
  // question is asked. Pressing Fix It leaves the path at Backup/Optimizer Output/ with false
  // returned and no quit, while Cancel keeps Backup/Stuff/ and quits. A folder below one whose
  // name holds the output folder's name is taken as it is, with no question.
  const Case cases[] = {
      {"no output folder configured", none, "-", {}, "", false, false, {}, "", false},
      {"there", none, "Optimizer Output/", {}, "", true, false, {}, "", false},
      {"cancelled: made on the desktop",
       none,
       "Moved Away/",
       {},
       "",
       true,
       false,
       {kMissingOutput},
       "Desktop/Optimizer Output/",
       true},
      {"cancelled: the desktop's own adopted",
       [](TestSupport::TemporaryTree& t) { t.MakeFile("home/Desktop/Optimizer Output/keep.txt"); },
       "Moved Away/",
       {},
       "",
       true,
       false,
       {kMissingOutput},
       "Desktop/Optimizer Output/",
       true},
      {"cancelled without a desktop: made in the home folder",
       [](TestSupport::TemporaryTree& t) { rmdir(t.PathOf("home/Desktop").c_str()); },
       "Moved Away/",
       {},
       "",
       true,
       false,
       {kMissingOutput},
       "Optimizer Output/",
       true},
      {"cancelled: a file where the folder would go",
       [](TestSupport::TemporaryTree& t) { t.MakeFile("home/Desktop/Optimizer Output"); },
       "Moved Away/",
       {},
       "",
       false,
       false,
       {kMissingOutput, kCannotCreate},
       "",
       false},
      {"the desktop chosen",
       none,
       "Moved Away/",
       {"Desktop/"},
       "",
       false,
       true,
       {kMissingOutput, "You should not select your Desktop Folder!"},
       "",
       false},
      {"the documents chosen",
       none,
       "Moved Away/",
       {"Documents/"},
       "",
       false,
       true,
       {kMissingOutput, "You should not select your Documents Folder!"},
       "",
       false},
      {"a folder inside an Optimizer Output folder",
       [](TestSupport::TemporaryTree& t) { t.MakeFolder("home/Old Optimizer Output/inner"); },
       "Moved Away/",
       {"Old Optimizer Output/inner/"},
       "",
       true,
       false,
       {kMissingOutput},
       "Old Optimizer Output/inner/",
       false},
      {"another folder, Fix It",
       [](TestSupport::TemporaryTree& t) { t.MakeFolder("home/Backup/Stuff"); },
       "Moved Away/",
       {"Backup/Stuff/"},
       "Fix It",
       false,
       false,
       {kMissingOutput, fixIt},
       "Backup/Optimizer Output/",
       false},
      {"another folder, Cancel",
       [](TestSupport::TemporaryTree& t) { t.MakeFolder("home/Backup/Stuff"); },
       "Moved Away/",
       {"Backup/Stuff/"},
       "Cancel",
       false,
       true,
       {kMissingOutput, fixIt},
       "Backup/Stuff/",
       false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The arrangement runs after SetUp, so removing the Desktop or placing a file changes the
    // fresh tree the check will see.
    c.arrange(tree());
    GlobalThings::OptimizerOutputPath = c.outputPath == "-" ? "Optimizer Output" : Path(c.outputPath);
    // This snapshot is what rows with an empty pathAfter compare against, which proves the path
    // untouched.
    const std::string before = GlobalThings::OptimizerOutputPath;
    // The placeholder text must survive every row that does not set outputPathError.
    main->OutputPathString.SetText("shown");
    // The answer is queued before the check, so the file dialog the check opens returns it instead
    // of waiting.
    if (!c.answer.empty()) fileDialogs().Answer({Path(c.answer.front())});
    // The answer is keyed on the fixIt message text, so it reaches only the question about the
    // folder named "Stuff".
    if (!c.confirmation.empty()) dialogs().Answer(fixIt, c.confirmation);

    EXPECT_EQ(main->OptimizerOutputPathOK(), c.ok) << c.name;

    EXPECT_EQ(Messages(dialogs()), c.messages) << c.name;
    EXPECT_EQ(GlobalThings::isQuitting, c.quits) << c.name;
    EXPECT_EQ(GlobalThings::ResetPrefs, c.quits) << c.name;
    EXPECT_EQ(GlobalThings::OptimizerOutputPath, c.pathAfter.empty() ? before : Path(c.pathAfter)) << c.name;
    EXPECT_EQ(main->OutputPathError, c.outputPathError) << c.name;
    EXPECT_EQ(main->OutputPathString.Text(), c.outputPathError ? Path(c.pathAfter) : "shown") << c.name;
    if (c.outputPathError) {
      EXPECT_TRUE(std::filesystem::is_directory(Path(c.pathAfter))) << c.name;
    }
    // The file dialog's request is checked only when one opened; the rows with the folder present
    // or with none configured open none.
    if (!fileDialogs().Requests().empty()) {
      const auto& request = fileDialogs().Requests().front();
      EXPECT_EQ(request.prompt, "Select the Optimizer Output folder:") << c.name;
      EXPECT_EQ(request.actionCaption, "Select") << c.name;
      EXPECT_EQ(request.initialFolder, Path("Documents/")) << c.name;
    }
  }
}

// With abortSetup set, the check returns false without any dialog, empties both stored paths and
// marks a reset as pending.
TEST_F(FolderChecks, AnAbortedSetUpGivesTheConfigurationUpSilently) {
  GlobalThings::abortSetup = true;
  EXPECT_FALSE(main->OptimizerOutputPathOK());
  EXPECT_TRUE(dialogs().Requests().empty());
  EXPECT_TRUE(GlobalThings::ResetPrefs);
  EXPECT_EQ(store().readItem("General Preferences", "Optimizer Output Path"), "");
  EXPECT_EQ(store().readItem("General Preferences", "Log Folder Path"), "");
  // The key stays in the preferences text with an empty value; it is written empty, not removed.
  EXPECT_NE(store().PrefText.find("Optimizer Output Path="), std::string::npos);
}

using Relocation = WorkFixture;

// Each refusal is checked in a fresh tree; after it, both the path and the displayed path remain
// the default output folder.
TEST_F(Relocation, RefusesInThePartsOrderAndMovesOnlyWhenAllowed) {
  struct Case {
    const char* name;
    std::string chosen;  // below home
    std::string refusal;
  };
  // This builds the web folder with a subfolder, a folder whose name contains the output folder's
  // name, and a plain target for the allowed move.
  const auto arrange = [this] {
    tree().MakeFolder("home/website/site/sub");
    tree().MakeFolder("home/Archive/Optimizer Output stuff");
    tree().MakeFolder("home/Archive/site-old");
  };
  // The third row is refused though its folder is not the output folder itself, only a path
  // holding those words.
  const Case cases[] = {
      {"the web folder", "website/site/", "You may not choose your web folder."},
      {"inside the web folder", "website/site/sub/",
       "You may not put the Optimizer Output folder in a subfolder of your web folder."},
      {"a path with the words", "Archive/Optimizer Output stuff/",
       "You may not put the Optimizer Output folder in the Optimizer Output folder."},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    arrange();
    fileDialogs().Answer({Path(c.chosen)});
    main->RelocateOutputFolder();
    // Each refused choice gives exactly one message and no move.
    EXPECT_EQ(Messages(dialogs()), std::vector<std::string>{c.refusal}) << c.name;
    EXPECT_EQ(GlobalThings::OptimizerOutputPath, Path("Optimizer Output/")) << c.name;
    EXPECT_EQ(main->OutputPathString.Text(), Path("Optimizer Output/")) << c.name;
  }

  // Allowed: the folder moves, and "Choose..." moves it on again.
  TearDown();
  SetUp();
  arrange();
  // The first answer picks the move target. The second answers the file dialog opened by pressing
  // "Choose..." on the confirmation. A third dialog finds no queued answer.
  fileDialogs().Answer({Path("Archive/")});
  fileDialogs().Answer({Path("Archive/site-old/")});
  dialogs().Answer("The new path of the Optimizer Output folder is:", "Choose...");
  main->_ConfigureChangeLocationofVeskOutputFolder_Action();
  ASSERT_EQ(fileDialogs().Requests().size(), 3u);  // the third, cancelled, ends the command
  EXPECT_EQ(fileDialogs().Requests()[0].prompt, "Choose a folder to hold the Optimizer Output folder:");
  // The folder moved twice and ends below site-old.
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, Path("Archive/site-old/Optimizer Output/"));
  // The folder's contents travel with it: its site subfolder is found at the final place.
  EXPECT_TRUE(tree().Item("home/Archive/site-old/Optimizer Output/site")->Directory());
  EXPECT_EQ(main->OutputPathString.Text(), GlobalThings::OptimizerOutputPath);
  // The confirmation's explanation shows the path reached by the first move.
  EXPECT_EQ(dialogs().Requests()[0].explanation, Path("Archive/Optimizer Output/"));
}

// A folder of the same name already in Archive makes the move fail; the path stays and the
// contents remain in the old folder.
TEST_F(Relocation, AFailedMoveKeepsThePath) {
  tree().MakeFolder("home/Archive/Optimizer Output");  // the name is taken there
  fileDialogs().Answer({Path("Archive/")});
  main->RelocateOutputFolder();
  EXPECT_EQ(Messages(dialogs()), std::vector<std::string>{"An unexpected location error occurred."});
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, Path("Optimizer Output/"));
  EXPECT_TRUE(tree().Item("home/Optimizer Output/site")->Directory());
}

TEST_F(Relocation, AnotherMountPointIsAnotherVolume) {
  tree().MakeFolder("home/mounted");
  // Mounting needs root; in any other run, or if the mount fails, the test is skipped.
  if (geteuid() != 0 || mount("tmpfs", Path("mounted").c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "mounting a tmpfs needs root";
  fileDialogs().Answer({Path("mounted/")});
  main->OutputPathString.SetText("shown");
  main->RelocateOutputFolder();
  // The tmpfs is unmounted right after the command, before any expectation runs.
  umount(Path("mounted").c_str());
  EXPECT_EQ(Messages(dialogs()),
            std::vector<std::string>{"You may not move the Optimizer Output folder to another volume."});
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, Path("Optimizer Output/"));
  // A refusal leaves the displayed path as it was, placeholder included.
  EXPECT_EQ(main->OutputPathString.Text(), "shown");
}

using ConfigurationReset = WorkFixture;

// This is the reset's question; answering OK lets the reset go on. CancelChangesNothing queues no
// answer for it.
const char* const kPlainReset =
    "Quillmere will quit.\rWhen you open the program again, the Configuration Wizard will appear.\rGo through the "
    "steps until ready.\r\rIf this action does not resolve the issue, you should choose Reset Configuration while "
    "holding down the Alt key of your keyboard. Note that all of your preference settings will be set to default, so "
    "you may make a note of them first.";

// This message is shown after kPlainReset when the folder could not go to the trash; in both tests
// that produce it, the reset still quits.
const char* const kNotTrashed = "The Optimizer Output folder was not moved to the Trash.";

// After OK, the output folder and its contents sit under home/data/Trash/files, a reset is
// pending, the program quits, and DontWritePrefs stays false.
TEST_F(ConfigurationReset, PlainResetTrashesTheFolderAndQuitsWithAResetPending) {
  dialogs().Answer(kPlainReset, "OK");
  main->_ConfigureResetPreferencesFile_Action();
  // No queued answer is left over, so the question was asked.
  EXPECT_TRUE(dialogs().Unanswered().empty());
  EXPECT_FALSE(tree().Item("home/Optimizer Output")->Exists());
  EXPECT_TRUE(tree().Item("home/data/Trash/files/Optimizer Output/site")->Directory());
  EXPECT_TRUE(GlobalThings::ResetPrefs);
  EXPECT_TRUE(GlobalThings::isQuitting);
  EXPECT_FALSE(main->DontWritePrefs);
}

// With no answer queued, the question counts as cancelled. PrefText still reading "kept" proves
// nothing was written.
TEST_F(ConfigurationReset, CancelChangesNothing) {
  store().PrefText = "kept";
  main->_ConfigureResetPreferencesFile_Action();
  EXPECT_TRUE(tree().Item("home/Optimizer Output/site")->Directory());
  EXPECT_FALSE(GlobalThings::ResetPrefs);
  EXPECT_FALSE(GlobalThings::isQuitting);
  EXPECT_EQ(store().PrefText, "kept");
}

TEST_F(ConfigurationReset, NeverTrashesTheHomeFolder) {
  // A configuration pointing at a home that happens to bear the name.
  tree().MakeFolder("Optimizer Output");
  // With HOME set to the output folder itself, the reset must leave that folder in place, report
  // kNotTrashed and still quit.
  TestSupport::ScopedEnvironment odd("HOME", tree().PathOf("Optimizer Output"));
  GlobalThings::OptimizerOutputPath = tree().PathOf("Optimizer Output") + "/";
  dialogs().Answer(kPlainReset, "OK");
  main->_ConfigureResetPreferencesFile_Action();
  EXPECT_TRUE(tree().Item("Optimizer Output")->Directory());
  EXPECT_EQ(Messages(dialogs()), (std::vector<std::string>{kPlainReset, kNotTrashed}));
  EXPECT_TRUE(GlobalThings::isQuitting);
}

TEST_F(ConfigurationReset, AFolderTheTrashDoesNotTakeIsNamedAndTheResetGoesOn) {
  // A file where the Trash should be: nothing can be moved into it.
  tree().MakeFile("home/data/Trash", "");
  dialogs().Answer(kPlainReset, "OK");
  main->_ConfigureResetPreferencesFile_Action();
  EXPECT_TRUE(tree().Item("home/Optimizer Output/site")->Directory());
  ASSERT_EQ(Messages(dialogs()), (std::vector<std::string>{kPlainReset, kNotTrashed}));
  const std::string& explanation = dialogs().Requests().back().explanation;
  // rfind starting at position 0 can only match at index 0, so this checks a prefix; the reason
  // after the colon is not fixed.
  EXPECT_EQ(explanation.rfind("\"" + Path("Optimizer Output/") + "\" is left where it is: ", 0), 0u) << explanation;
  EXPECT_TRUE(GlobalThings::ResetPrefs);
  EXPECT_TRUE(GlobalThings::isQuitting);
}

}  // namespace
