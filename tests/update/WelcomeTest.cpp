// The configuration wizard: the first start shows it in place of the main
// window; its pages, buttons and step caption after every move; what Next,
// Back, Browse, Quit and Finish leave behind; the refusals of the folder
// choice; the connection radios and the summary.
#include "WelcomeFixture.h"

#include "core/DialogIcons.h"
#include "core/Menu.h"
#include "platform/text/Strings.h"
#include "platform/ui/ApplicationMenus.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

using WelcomeWizard = WelcomeFixture;

// Expected ExitWizard text when the Optimizer Output folder does not yet hold a folder named after
// the web folder; "\r" is the line break the fixture sets as GlobalThings::brk.
const char* const kDuplicatedLater =
    "Go back if you want to make corrections.\r\rClick Finish to exit the wizard after which your web folder will be "
    "duplicated.";
// Expected ExitWizard text once the Optimizer Output folder already holds a folder with the web
// folder's name, so there is nothing left to duplicate.
const char* const kAlreadyDuplicated = "Go back if you want to make corrections.\r\rClick Finish to exit the wizard.";
// Shown with the explanation "Maybe the selected volume is locked or full." whenever the Optimizer
// Output folder cannot be made, whether by Next or by Browse.
const char* const kCannotCreate = "Could not create the Optimizer Output folder.";
// Refusal for choosing the web folder itself; it offers the buttons "Stop" and "Choose...", and
// "Choose..." reopens the folder dialog.
const char* const kWebFolderRefused =
    "You may not choose your web folder to hold the Optimizer Output folder. Do you want to choose again or stop?";
// Refusal for choosing any folder below the web folder, with the same two buttons.
const char* const kInsideRefused =
    "You may not choose a folder inside your web folder to hold the Optimizer Output folder. Do you want to choose "
    "again or stop?";
// Refusal for a folder on another file system; it can only be provoked where a tmpfs can be
// mounted, so only when running as root.
const char* const kVolumeRefused =
    "You may not choose another volume for the Optimizer Output folder. Do you want to choose again or stop?";

// Collects the message of every request the responder recorded, in the order asked, so comparing
// with a vector checks both how many questions came and their order.
std::vector<std::string> Messages(const Platform::ScopedDialogResponder& responder) {
  std::vector<std::string> messages;
  for (const auto& request : responder.Requests()) messages.push_back(request.message);
  return messages;
}

// Reads the whole file as raw bytes; comparing the result before and after an action shows whether
// the preferences file was rewritten at all.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The buttons and caption every road to a page leaves.
void ExpectPageState(const Welcome& wizard, int page, const std::string& where) {
  // What the buttons should be on one page; the Next button's caption differs on the last page.
  struct Expected {
    bool quit, browse, back;
    const char* next;
  };
  // One row per page, 0 to 4: Browse is visible only on page 1, Back is disabled only on page 0,
  // and Quit is disabled only on the summary page, where Next reads "&Finish".
  const Expected table[] = {{true, false, false, "&Next"},
                            {true, true, true, "&Next"},
                            {true, false, true, "&Next"},
                            {true, false, true, "&Next"},
                            {false, false, true, "&Finish"}};
  // The page must be 0 to 4, since the table is indexed without a bounds check.
  const Expected& expected = table[page];
  EXPECT_EQ(wizard.PagePanel1.Value(), page) << where;
  // The step number is one more than the page index; for example, page 3 must read "Step 4".
  EXPECT_EQ(wizard.Attention.Text(),
            "This wizard will guide you through the configuration process - Step " + std::to_string(page + 1))
      << where;
  EXPECT_EQ(wizard.QuitButton.Enabled(), expected.quit) << where;
  EXPECT_EQ(wizard.BrowseButton.Visible(), expected.browse) << where;
  EXPECT_EQ(wizard.BackButton.Enabled(), expected.back) << where;
  // Next stays enabled on every page, even when pressing it would only ask a question.
  EXPECT_TRUE(wizard.NextButton.Enabled()) << where;
  EXPECT_EQ(wizard.NextButton.Caption(), expected.next) << where;
}

}  // namespace

TEST_F(WelcomeWizard, FirstStartShowsTheWizardInPlaceOfTheMainWindow) {
  EXPECT_TRUE(wizard->Visible());
  EXPECT_FALSE(main->Visible());
  EXPECT_TRUE(GlobalThings::WelcomeVisible);
  EXPECT_EQ(wizard->Title(), "Welcome to Quillmere!");
  EXPECT_EQ(wizard->Width(), 509);
  EXPECT_EQ(wizard->Height(), 410);
  EXPECT_FALSE(wizard->Resizable());
  ExpectPageState(*wizard, 0, "opened");
  EXPECT_TRUE(wizard->NextButton.IsDefault());
  EXPECT_EQ(wizard->Attention.TextSize(), 12);
  EXPECT_TRUE(wizard->Attention.Bold());
  // The labels are cast to their common base so that the initializer list has a single element
  // type.
  for (const Platform::Control* label :
       {static_cast<Platform::Control*>(&wizard->ChosenWebFolder), static_cast<Platform::Control*>(&wizard->Settings),
        static_cast<Platform::Control*>(&wizard->ChosenOutputFolder), static_cast<Platform::Control*>(&wizard->Note)})
    EXPECT_EQ(label->TextSize(), 11) << label->Name();
  EXPECT_EQ(wizard->Intro4.TextSize(), 13);
  EXPECT_FALSE(wizard->StaticText2.Visible());
  EXPECT_TRUE(wizard->Intro1.IsShown());
  EXPECT_FALSE(wizard->Intro2.IsShown());
  // Neither destination exists, and no Optimizer Output place is kept, until the web folder page
  // has been passed.
  EXPECT_TRUE(wizard->destination1 == nullptr && wizard->destination2 == nullptr);
  EXPECT_TRUE(wizard->tempDest.empty() && wizard->connectionMethod.empty());
}

TEST_F(WelcomeWizard, ButtonsFollowThePageAfterEveryMove) {
  // Each step: N Next, B Back, R Browse to "elsewhere", and the page it leads to.
  struct Step {
    char move;
    int page;
  };
  // Trace of the less obvious steps: Browse on page 1 moves to page 2; the first Next on page 3,
  // with no radio chosen, stays on page 3 and asks for the connection method; after '1' picks a
  // radio, Next reaches page 4; Back then walks down to page 0, and the final run must accept the
  // web folder again.
  const std::vector<Step> steps = {{'N', 1}, {'B', 0}, {'N', 1}, {'N', 2}, {'B', 1}, {'R', 2}, {'N', 3}, {'N', 3},
                                   {'B', 2}, {'N', 3}, {'1', 3}, {'N', 4}, {'B', 3}, {'N', 4}, {'B', 3}, {'B', 2},
                                   {'B', 1}, {'B', 0}, {'N', 1}, {'N', 2}, {'N', 3}, {'N', 4}};
  int index = 0;
  for (const Step& step : steps) {
    // The label names both the step index and the move, so a failure points at the exact step.
    const std::string where = "step " + std::to_string(index++) + " " + step.move;
    switch (step.move) {
      case 'N':
        // Only page 0's Next opens a folder dialog, so an answer is queued just there; a queued
        // answer left unused would be taken by a later dialog.
        if (wizard->PagePanel1.Value() == 0) fileDialogs().Answer({Path("sites/www/")});
        wizard->NextButton.Push();
        break;
      case 'B':
        wizard->BackButton.Push();
        break;
      case 'R':
        fileDialogs().Answer({Path("elsewhere/")});
        wizard->BrowseButton.Push();
        break;
      case '1':
        wizard->RadioButton1.SetValue(true);
        break;
    }
    ExpectPageState(*wizard, step.page, where);
  }
  // The only question asked was the missing connection method, once.
  EXPECT_EQ(Messages(dialogs()), std::vector<std::string>{"Please select your Internet connection method."});
  // The single recorded request is an informational note with just an OK button.
  EXPECT_EQ(dialogs().Requests().front().buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(dialogs().Requests().front().icon, Platform::DialogIcon::Note);
}

TEST_F(WelcomeWizard, NextOnTheIntroductionTakesTheWebFolder) {
  // The log list is set to other columns first, so the test can show that accepting the web folder
  // resets the widths and headings.
  main->LogList.SetColumnWidths("50%,25%,25%");
  main->LogList.SetHeading(1, "x");
  // No answer is queued, so the folder dialog counts as dismissed: the wizard stays on page 0, no
  // path is kept and no synchroniser starts.
  wizard->NextButton.Push();  // the dialog dismissed
  ExpectPageState(*wizard, 0, "dismissed");
  EXPECT_EQ(threadsStarted, 0);
  EXPECT_TRUE(GlobalThings::thisWebFolderPath.empty());

  ChooseWebFolder();
  ExpectPageState(*wizard, 1, "chosen");
  EXPECT_EQ(fileDialogs().Requests().back().prompt, "Choose the folder that holds a local copy of your website:");
  EXPECT_EQ(GlobalThings::thisWebFolderPath, Path("sites/www/"));
  EXPECT_EQ(GlobalThings::WebFolderName, "www");
  EXPECT_EQ(wizard->ChosenWebFolder.Text(), Path("sites/www/"));
  EXPECT_EQ(main->LogList.ColumnCount(), 3);
  EXPECT_EQ(main->LogList.ColumnWidths(), "80%,14%,6%");
  EXPECT_EQ(main->LogList.Heading(1), "Bytes Saved");
  EXPECT_EQ(main->LogList.Heading(2), "%");
  // Accepting a web folder starts exactly one synchroniser, while the output place is left for
  // page 1's Next.
  EXPECT_EQ(threadsStarted, 1);
  EXPECT_TRUE(GlobalThings::OptimizerOutputPath.empty());

  // Back forgets the path but keeps the name; each folder accepted again
  // starts one more synchroniser.
  wizard->BackButton.Push();
  EXPECT_TRUE(GlobalThings::thisWebFolderPath.empty());
  EXPECT_EQ(GlobalThings::WebFolderName, "www");
  ChooseWebFolder();
  EXPECT_EQ(threadsStarted, 2);
}

// The queued answer pairs the expected question text with the button to press, and "Continue"
// accepts a folder that has no index page.
TEST_F(WelcomeWizard, AFolderWithoutIndexIsQuestionedWhileTheWizardShows) {
  tree().MakeFolder("home/sites/bare");
  dialogs().Answer(
      "The main directory of this web folder does not contain an index file. Do you want to choose again or continue?",
      "Continue");
  ChooseWebFolder("sites/bare/");
  ExpectPageState(*wizard, 1, "continued");
  EXPECT_EQ(GlobalThings::WebFolderName, "bare");
}

TEST_F(WelcomeWizard, NextOnTheWebFolderPagePlacesTheOutputFolderBesideIt) {
  ChooseWebFolder();
  wizard->NextButton.Push();
  ExpectPageState(*wizard, 2, "placed");
  // The default place is a folder named "Optimizer Output" inside the web folder's parent; for
  // "home/sites/www/", that gives "home/sites/Optimizer Output/".
  const std::string output = Path("sites/Optimizer Output/");
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, output);
  EXPECT_EQ(GlobalThings::savePath, output);
  EXPECT_TRUE(tree().Item("home/sites/Optimizer Output")->Directory());
  EXPECT_EQ(wizard->destination1->AbsolutePath(), output);
  // The duplicate's target is the output path followed by the web folder's name, "www" here.
  EXPECT_EQ(wizard->destination2->NativePath(), output + "www");
  EXPECT_EQ(wizard->ChosenOutputFolder.Text(), output);
  EXPECT_EQ(wizard->ExitWizard.Text(), kDuplicatedLater);
  EXPECT_TRUE(dialogs().Requests().empty());
  // Nothing was made inside the web folder.
  EXPECT_EQ(tree().Names("home/sites/www"), "images,index.html");

  // Back from page 2 forgets the place but leaves the folder on disk.
  wizard->BackButton.Push();
  EXPECT_TRUE(GlobalThings::OptimizerOutputPath.empty());
  EXPECT_TRUE(wizard->destination1 == nullptr && wizard->destination2 == nullptr);
  EXPECT_TRUE(tree().Item("home/sites/Optimizer Output")->Directory());

  // An existing duplicate is reused.
  tree().MakeFolder("home/sites/Optimizer Output/www");
  wizard->NextButton.Push();
  EXPECT_EQ(wizard->ExitWizard.Text(), kAlreadyDuplicated);
}

// Browsing to the web folder's parent gives the same place as Next, and the dialog opens on the
// Documents folder rather than on the web folder.
TEST_F(WelcomeWizard, BrowsingToTheWebFoldersParentGivesTheDefaultPlace) {
  ChooseWebFolder();
  fileDialogs().Answer({Path("sites/")});
  wizard->BrowseButton.Push();
  ExpectPageState(*wizard, 2, "browsed");
  const Platform::FileDialogRequest& request = fileDialogs().Requests().back();
  EXPECT_EQ(request.kind, Platform::FileDialogKind::ChooseFolder);
  EXPECT_EQ(request.prompt, "Choose a folder to hold the Optimizer Output folder:");
  EXPECT_EQ(request.title, "Choose a Folder");
  EXPECT_EQ(request.initialFolder, Path("Documents/"));
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, Path("sites/Optimizer Output/"));
  EXPECT_EQ(GlobalThings::savePath, Path("sites/Optimizer Output/"));
  EXPECT_EQ(wizard->ChosenOutputFolder.Text(), Path("sites/Optimizer Output/"));
  EXPECT_EQ(wizard->ExitWizard.Text(), kDuplicatedLater);
}

TEST_F(WelcomeWizard, ADismissedBrowseChangesNothing) {
  ChooseWebFolder();
  // No answer is queued, so Browse is dismissed: the page stays at 1, the program keeps running,
  // and no folder is made, even when a stored path points somewhere.
  wizard->BrowseButton.Push();
  ExpectPageState(*wizard, 1, "dismissed");
  EXPECT_FALSE(GlobalThings::isQuitting);
  // Also when a stored Optimizer Output path is already set.
  GlobalThings::OptimizerOutputPath = Path("elsewhere/Optimizer Output/");
  wizard->BrowseButton.Push();
  ExpectPageState(*wizard, 1, "dismissed with a path set");
  EXPECT_FALSE(GlobalThings::isQuitting);
  EXPECT_FALSE(tree().Item("home/elsewhere/Optimizer Output")->Exists());
}

TEST_F(WelcomeWizard, TheFolderChoiceRefusesTheWebFolderAndItsInsideUntilStop) {
  ChooseWebFolder();
  const std::string prefsBefore = FileBytes(Path("config/Quillmere Preferences"));
  dialogs().Answer(kWebFolderRefused, "Choose...");
  dialogs().Answer(kInsideRefused, "Stop");
  // The folder names differ from the real "www" and "images" only in letter case, yet each is
  // still refused as the web folder or a folder inside it.
  fileDialogs().Answer({Path("sites/WWW/")});
  fileDialogs().Answer({Path("sites/www/Images/")});
  // The answers are used in order: "WWW" is refused and "Choose..." reopens the dialog; "Images"
  // is refused and "Stop" ends the program.
  wizard->BrowseButton.Push();
  EXPECT_EQ(Messages(dialogs()), (std::vector<std::string>{kWebFolderRefused, kInsideRefused}));
  for (const auto& request : dialogs().Requests()) {
    EXPECT_EQ(request.buttons, (std::vector<std::string>{"Stop", "Choose..."}));
    EXPECT_EQ(request.icon, Platform::DialogIcon::Caution);
    EXPECT_EQ(request.explanation, "");
  }
  EXPECT_TRUE(GlobalThings::isQuitting);
  EXPECT_TRUE(main->DontWritePrefs);
  // Stop marks the program as quitting without writing preferences, and the main window no longer
  // cancels its close.
  EXPECT_FALSE(main->Event_CancelClose(true));
  EXPECT_EQ(FileBytes(Path("config/Quillmere Preferences")), prefsBefore);
  EXPECT_EQ(tree().Names("home/sites/www"), "images,index.html");
  // No Optimizer Output folder was made beside the web folder either.
  EXPECT_EQ(tree().Names("home/sites"), "www");
}

TEST_F(WelcomeWizard, TheFolderChoiceRefusesAnotherVolume) {
  ChooseWebFolder();
  tree().MakeFolder("home/mounted");
  // The || skips the mount for non-root runs; a failed mount skips the test as well.
  if (geteuid() != 0 || mount("tmpfs", Path("mounted").c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "mounting a tmpfs needs root";
  dialogs().Answer(kVolumeRefused, "Choose...");
  fileDialogs().Answer({Path("mounted/")});
  fileDialogs().Answer({Path("elsewhere/")});
  wizard->BrowseButton.Push();
  // The tmpfs is unmounted right after Browse, before any expectation is checked.
  umount(Path("mounted").c_str());
  EXPECT_EQ(Messages(dialogs()), std::vector<std::string>{kVolumeRefused});
  ExpectPageState(*wizard, 2, "accepted after the refusal");
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, Path("elsewhere/Optimizer Output/"));
}

TEST_F(WelcomeWizard, AnOutputFolderThatCannotBeMadeReturnsToTheWebFolderPage) {
  ChooseWebFolder();
  // A file in the folder's place, beside the web folder and where Browse leads.
  tree().MakeFile("home/sites/Optimizer Output", "not a folder");
  tree().MakeFile("home/elsewhere/Optimizer Output", "not a folder");
  wizard->NextButton.Push();
  ExpectPageState(*wizard, 1, "beside the web folder");
  fileDialogs().Answer({Path("elsewhere/")});
  wizard->BrowseButton.Push();
  ExpectPageState(*wizard, 1, "browsed");
  EXPECT_EQ(Messages(dialogs()), (std::vector<std::string>{kCannotCreate, kCannotCreate}));
  for (const auto& request : dialogs().Requests()) {
    EXPECT_EQ(request.explanation, "Maybe the selected volume is locked or full.");
    EXPECT_EQ(request.icon, Platform::DialogIcon::Note);
  }
  // A failed creation leaves no output path, destinations or tempDest, does not quit, and leaves
  // the blocking file untouched.
  EXPECT_TRUE(GlobalThings::OptimizerOutputPath.empty());
  EXPECT_TRUE(wizard->destination1 == nullptr && wizard->destination2 == nullptr);
  EXPECT_TRUE(wizard->tempDest.empty());
  EXPECT_FALSE(GlobalThings::isQuitting);
  EXPECT_EQ(tree().Contents("home/sites/Optimizer Output"), "not a folder");
}

TEST_F(WelcomeWizard, AReadOnlyParentReturnsToTheWebFolderPageUntilItTakesTheFolder) {
  tree().MakeFolder("home/readonly");
  if (geteuid() != 0 || mount("tmpfs", Path("readonly").c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "mounting a tmpfs needs root";
  // The index page is written while the mount is still writable; then the remount makes it
  // read-only, so the web folder is valid but its parent cannot hold the output folder.
  tree().MakeFile("home/readonly/site/index.html", "<html></html>");
  mount("tmpfs", Path("readonly").c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m");
  ChooseWebFolder("readonly/site/");
  wizard->NextButton.Push();
  ExpectPageState(*wizard, 1, "read-only");
  EXPECT_EQ(Messages(dialogs()), std::vector<std::string>{kCannotCreate});
  // Once remounted writable, the same Next succeeds and places the output folder beside "site".
  mount("tmpfs", Path("readonly").c_str(), "tmpfs", MS_REMOUNT, "size=1m");
  wizard->NextButton.Push();
  ExpectPageState(*wizard, 2, "writable again");
  EXPECT_EQ(GlobalThings::OptimizerOutputPath, Path("readonly/Optimizer Output/"));
  umount(Path("readonly").c_str());
}

TEST_F(WelcomeWizard, TheConnectionRadiosSetThePreferencesAndTheDialupNote) {
  GoToConnectionPage();
  struct Row {
    Platform::RadioButton* radio;
    bool direct;
    const char* method;
    bool note;
  };
  // Each radio is visited, with Dialup and Permanent twice, so the dial-up note must appear, hide
  // and appear again; only Permanent turns on the direct connection and the update check.
  const Row rows[] = {{&wizard->RadioButton2, false, "Dialup", true},
                      {&wizard->RadioButton1, true, "Permanent", false},
                      {&wizard->RadioButton3, false, "None", false},
                      {&wizard->RadioButton2, false, "Dialup", true},
                      {&wizard->RadioButton1, true, "Permanent", false}};
  for (const Row& row : rows) {
    row.radio->SetValue(true);
    EXPECT_EQ(prefs->directConnect.Value(), row.direct) << row.method;
    EXPECT_EQ(prefs->CheckUpdate.Value(), row.direct) << row.method;
    // Stored at once, so the next start checks for an update as chosen.
    EXPECT_EQ(GlobalThings::AppPrefs->readItem("Starting Up", "Check for update of Quillmere"),
              row.direct ? "true" : "false")
        << row.method;
    EXPECT_EQ(wizard->connectionMethod, row.method);
    EXPECT_EQ(wizard->StaticText2.Visible(), row.note) << row.method;
  }
}

TEST_F(WelcomeWizard, TheSummaryShowsTheSettingsInFiveLines) {
  GoToConnectionPage();
  wizard->RadioButton2.SetValue(true);
  wizard->NextButton.Push();
  const std::string output = Path("sites/Optimizer Output/");
  // Five lines joined with "\r": two labels, each followed by its path, then the connection line.
  EXPECT_EQ(wizard->Settings.Text(),
            "Web folder path:\r" + Path("sites/www/") + "\rOutput path:\r" + output + "\rInternet connection: Dialup");
  // Back to the connection page and Next again rebuild the summary from the radio chosen now.
  wizard->BackButton.Push();
  wizard->RadioButton3.SetValue(true);
  wizard->NextButton.Push();
  EXPECT_EQ(wizard->Settings.Text(),
            "Web folder path:\r" + Path("sites/www/") + "\rOutput path:\r" + output + "\rInternet connection: None");
}

TEST_F(WelcomeWizard, QuitOnAnyPageBeforeTheSummaryLeavesThePreferencesFile) {
  for (int page = 0; page <= 3; ++page) {
    // The fixture is rebuilt for each page, and the last SetUp is torn down by the test framework
    // afterwards.
    TearDown();
    SetUp();
    const std::string prefsPath = Path("config/Quillmere Preferences");
    // A preferences file is written first, so that there is a file whose bytes can be compared
    // after Quit.
    store().writeItemString("General Preferences", "Current Web Folder Path", "");
    store().putText();
    const std::string before = FileBytes(prefsPath);
    if (page >= 1) ChooseWebFolder();
    // After the web folder is accepted on page 0, each further Next moves one page; so page 2
    // needs one more Next and page 3 needs two.
    for (int next = 1; next < page; ++next) wizard->NextButton.Push();
    // On page 3 a radio is chosen, which stores the update check at once, yet Quit must still
    // leave the file's bytes unchanged.
    if (page == 3) wizard->RadioButton1.SetValue(true);
    ASSERT_EQ(wizard->PagePanel1.Value(), page);
    wizard->QuitButton.Push();
    EXPECT_TRUE(main->DontWritePrefs) << page;
    EXPECT_TRUE(GlobalThings::isQuitting) << page;
    EXPECT_FALSE(main->Event_CancelClose(true)) << page;
    EXPECT_EQ(FileBytes(prefsPath), before) << page;
  }
}

TEST_F(WelcomeWizard, FinishHandsOverToTheMainWindow) {
  GoToConnectionPage();
  wizard->RadioButton1.SetValue(true);
  wizard->NextButton.Push();
  // A heading is altered so the test can show that Finish restores it.
  main->LogList.SetHeading(2, "x");
  const int startedBefore = threadsStarted;
  // Finish starts one more synchroniser, closes the wizard and shows the main window.
  wizard->NextButton.Push();
  EXPECT_EQ(threadsStarted, startedBefore + 1);
  EXPECT_TRUE(wizard->IsClosed());
  EXPECT_FALSE(GlobalThings::WelcomeVisible);
  EXPECT_TRUE(main->Visible());
  EXPECT_EQ(main->LogList.Heading(1), "Bytes Saved");
  EXPECT_EQ(main->LogList.Heading(2), "%");
  EXPECT_EQ(main->OutputPathString.Text(), Path("sites/Optimizer Output/"));
  // The label was sized to the empty path when the window opened.
  EXPECT_GT(main->OutputPathString.Width(), main->OutputPathString.StringWidth(Path("sites/Optimizer Output/")));
  EXPECT_EQ(main->Hints.Text(),
            "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.");
  EXPECT_FALSE(GlobalThings::isQuitting);
  EXPECT_FALSE(main->DontWritePrefs);
}

TEST_F(WelcomeWizard, NoSynchroniserMeansNoWizardToGoOn) {
  // A synchroniser that fails to start ends the program, unlike Quit, which leaves preferences
  // writing allowed.
  Welcome::StartDupWebFolderThread = [] { return false; };
  ChooseWebFolder();
  EXPECT_EQ(Messages(dialogs()), std::vector<std::string>{"Error:  Not enough memory to duplicate your web folder."});
  EXPECT_TRUE(GlobalThings::isQuitting);
  EXPECT_FALSE(main->DontWritePrefs);
}

TEST_F(WelcomeWizard, EscapeAndTheWindowManagersCloseDoNothingReturnPressesNext) {
  GoToConnectionPage();
  // Escape and a window-manager close event are both ignored on page 3.
  QTest::keyClick(wizard->QtWindow(), Qt::Key_Escape);
  QCloseEvent close;
  QCoreApplication::sendEvent(wizard->QtWindow(), &close);
  EXPECT_TRUE(wizard->Visible());
  EXPECT_FALSE(wizard->IsClosed());
  ExpectPageState(*wizard, 3, "after Escape and close");
  // Return presses the default Next button, which asks for the missing connection method.
  QTest::keyClick(wizard->QtWindow(), Qt::Key_Return);
  EXPECT_EQ(Messages(dialogs()), std::vector<std::string>{"Please select your Internet connection method."});
}

// Under the program's menu bar, whose Info menu bears Alt+N too, the
// wizard's access keys still press its buttons: Alt+N goes on, Alt+F
// finishes.
class WelcomeWizardUnderTheMenuBar : public WelcomeFixture {
 protected:
  // The menu bar is installed before the base SetUp creates the windows, and it is removed only
  // after they are destroyed.
  void SetUp() override {
    Platform::ApplicationMenus::SetBar(&Menu::instance());
    WelcomeFixture::SetUp();
  }
  void TearDown() override {
    WelcomeFixture::TearDown();
    Platform::ApplicationMenus::Reset();
  }

  // Sends the key with Alt held to the wizard's own window.
  void PressAccessKey(Qt::Key key) { QTest::keyClick(wizard->QtWindow(), key, Qt::AltModifier); }
};

TEST_F(WelcomeWizardUnderTheMenuBar, AccessKeysPressTheWizardsButtons) {
  ASSERT_NE(wizard->ShownMenuBar(), nullptr);
  // Key events reach the wizard's shortcuts only once its window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(wizard->QtWindow()));
  // Answers the folder dialog that the first Alt+N opens on page 0.
  fileDialogs().Answer({Path("sites/www/")});
  PressAccessKey(Qt::Key_N);
  // The shortcut may act through the event loop, so each step waits for the page to change.
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PagePanel1.Value() == 1; }));
  PressAccessKey(Qt::Key_N);
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PagePanel1.Value() == 2; }));
  PressAccessKey(Qt::Key_N);
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PagePanel1.Value() == 3; }));
  // Alt+P selects RadioButton1, the Permanent connection, so the next Alt+N can reach the summary.
  PressAccessKey(Qt::Key_P);
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->RadioButton1.Value(); }));
  PressAccessKey(Qt::Key_N);
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PagePanel1.Value() == 4; }));
  PressAccessKey(Qt::Key_F);
  // A closed wizard may be gone already.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Welcome::exists() || wizard->IsClosed(); }));
}
