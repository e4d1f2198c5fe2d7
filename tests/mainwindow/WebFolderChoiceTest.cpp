// Choosing the web folder: the refusals by place and name, the questions
// about a folder without an index page or without web files, "Choose..."
// showing the dialog again, and the Configure menu's command that adopts
// the chosen folder.
#include "WorkFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The fixture adds only a way to fire the Configure menu command; WorkFixture supplies the rest,
// with the main window opened over the "site" web folder at SetUp.
class WebFolderChoice : public WorkFixture {
 protected:
  // The Configure menu's command as the main window binds it.
  void ChooseFromMenu() const {
    // The handler is looked up by its menu item name. If it is missing, ASSERT_NE returns from
    // this helper only, so the calling test goes on to its own checks.
    const std::function<bool()>* handler = main->MenuHandler("ConfigureChooseNewWebFolder");
    ASSERT_NE(handler, nullptr);
    // Both menu tests expect the command to return false, whether the folder is adopted or the
    // dialog cancelled.
    EXPECT_FALSE((*handler)());
  }
};

// Each message is compared exactly with the dialog text, so a change of wording in the window must
// be made here too. The "\r" in the longer messages is GlobalThings::brk as SetUp sets it.
constexpr const char* kNoIndex =
    "The main directory of this web folder does not contain an index file. Do you want to choose again or continue?";
constexpr const char* kNoWebFiles = "This folder does not contain HTML files. Do you want to choose again or continue?";
// No row expects this question; ChooseAgainTakesTheNextAnswer answers it with "Choose..." after
// picking "/".
constexpr const char* kVolume = "You did not choose a folder but a volume. Do you want to choose again or cancel?";
constexpr const char* kBadCharacters =
    "The name of your web folder may only contain alphanumeric characters, spaces, periods, underscores and "
    "hyphens.\rPlease rename your web folder and start again.\r\rIf you use iWeb you should also rename your site "
    "folder in iWeb.";
// The table accepts a name of 31 'a' and refuses one of 32 'b', and the explanation then reports
// the count 32.
constexpr const char* kTooLong =
    "The name of your web folder may contain no more than 31 characters. Please rename your web folder and try "
    "again.\rIf you use iWeb you should also rename your site folder in iWeb.";

// One row of RefusesOrQuestionsByPlaceNameAndContents. The trailing fields have defaults, so a row
// giving only name, folder and files expects no message and acceptance.
struct Case {
  std::string name;
  std::string folder;              // below the home, made with the files below
  std::vector<std::string> files;  // inside the folder
  // Copied into GlobalThings::WelcomeVisible. The "w/plain" rows with only "page.html" ask about
  // the missing index when this is true and ask nothing when it is false.
  bool wizardShown = false;
  // The answers to the questions, in order.
  std::vector<std::pair<std::string, std::string>> answers = {};
  // Expected: the messages shown, in order, and whether it was accepted.
  std::vector<std::string> messages = {};
  // A refused row must set this to false itself.
  bool accepted = true;
  // An empty explanation means it is not checked, not that it must be empty.
  std::string explanation = "";  // of the first message, when given
};

std::vector<Case> Cases() {
  // The tilde row and the "!+=," row are accepted, even though the refusal message lists none of
  // those marks. "reINDEX.HTM" counts as an index file in any case and anywhere in the name, but
  // "index.txt" does not. The "no web file, wizard shown" row expects both questions, index first.
  // The same "sites/site" folder is refused for its repeated name when it holds "index.html", but
  // with only "notes.txt" it gets just the no-web-files question and is accepted after "Continue".
  std::vector<Case> cases = {
      {"31 characters", "w/" + std::string(31, 'a'), {"index.html"}},
      {"32 characters",
       "w/" + std::string(32, 'b'),
       {"index.html"},
       false,
       {},
       {kTooLong},
       false,
       "Currently the name \"" + std::string(32, 'b') + "\" contains 32 characters."},
      {"tilde", "w/my~site", {"index.html"}},
      {"accented letter",
       "w/caf\xc3\xa9",
       {"index.html"},
       false,
       {},
       {kBadCharacters},
       false,
       "Currently the name is \"caf\xc3\xa9\"."},
      {"marks the message leaves out", "w/a!b+c=d,e", {"index.html"}},
      {"the Optimizer Output folder",
       "w/optimizer OUTPUT",
       {"index.html"},
       false,
       {},
       {"You may not choose the Optimizer Output folder."},
       false},
      {"inside the Optimizer Output folder",
       "Optimizer Output/www",
       {"index.html"},
       false,
       {{"You have selected your duplicate web folder instead of the original.", "Cancel"}},
       {"You have selected your duplicate web folder instead of the original."},
       false},
      {"its name earlier in its path",
       "sites/site",
       {"index.html"},
       false,
       {},
       {"The name of your web folder is \"site\".\rThe string 'site' is also part of the web folder path:\r\r" +
        std::string("@sites\r\rOr to make it more visible by putting the string in square brackets:\r\r@[site]s")},
       false},
      {"its name earlier, no web file", "sites/site", {"notes.txt"}, false, {{kNoWebFiles, "Continue"}}, {kNoWebFiles}},
      {"the Sites folder itself", "public_html", {"index.html"}, false, {}, {"@sites-question"}, false},
      {"inside the Sites folder", "public_html/blog", {"index.html"}},
      {"no index file, wizard shown", "w/plain", {"page.html"}, true, {{kNoIndex, "Continue"}}, {kNoIndex}},
      {"no index file, from the menu", "w/plain", {"page.html"}},
      {"index in any case, any place", "w/plain", {"about.html", "reINDEX.HTM"}, true},
      {"an index that is no web file",
       "w/plain",
       {"page.html", "index.txt"},
       true,
       {{kNoIndex, "Continue"}},
       {kNoIndex}},
      {"no web file, wizard shown",
       "w/empty",
       {},
       true,
       {{kNoIndex, "Continue"}, {kNoWebFiles, "Continue"}},
       {kNoIndex, kNoWebFiles}},
  };
  // Adds eleven rows, one for each mark. For '#' the folder is "w/bad#name", and the expected
  // explanation quotes "bad#name".
  for (const char forbidden : std::string("[]{}&?()#%\\")) {
    const std::string name = std::string("bad") + forbidden + "name";
    cases.push_back({"forbidden " + std::string(1, forbidden),
                     "w/" + name,
                     {"index.html"},
                     false,
                     {},
                     {kBadCharacters},
                     false,
                     "Currently the name is \"" + name + "\"."});
  }
  return cases;
}

// All rows run in one test. TearDown then SetUp rebuilds the world, the windows and the globals,
// so no row sees another row's folders, answers or requests. The first round also tears down the
// SetUp that gtest already ran.
TEST_F(WebFolderChoice, RefusesOrQuestionsByPlaceNameAndContents) {
  for (const Case& c : Cases()) {
    TearDown();
    SetUp();
    // Making the folder first lets the row with no files still have its folder.
    tree().MakeFolder("home/" + c.folder);
    for (const std::string& file : c.files) tree().MakeFile("home/" + c.folder + "/" + file, "x");
    GlobalThings::WelcomeVisible = c.wizardShown;
    for (const auto& [message, answer] : c.answers) dialogs().Answer(message, answer);
    // Kept so that a refused row can be shown to leave the path configured at SetUp,
    // "website/site/", as it was.
    const std::string configured = GlobalThings::thisWebFolderPath;
    fileDialogs().Answer({Path(c.folder + "/")});

    main->ChooseWebFolder();

    // No row answers "Choose...", so each row shows the file dialog exactly once.
    ASSERT_EQ(fileDialogs().Requests().size(), 1u) << c.name;
    EXPECT_EQ(fileDialogs().Requests()[0].prompt, "Choose the folder that holds a local copy of your website:");
    // Every dialog request counts, refusals with no answer queued included.
    ASSERT_EQ(dialogs().Requests().size(), c.messages.size()) << c.name;
    for (std::size_t index = 0; index < c.messages.size(); ++index) {
      std::string expected = c.messages[index];
      // The Sites question contains the user name, which is known only at run time, so the row
      // holds this token in its place.
      if (expected == "@sites-question") {
        expected = "You may not choose the Sites folder in your Home folder \"" + GlobalThings::theUserName +
                   "\". If your web folder is located in the Sites folder, please choose that web folder.\rDo you "
                   "want to choose again or cancel?";
      }
      // Each '@' becomes the home path plus "/". For example, "@sites" becomes "<home>/sites" and
      // "@[site]s" becomes "<home>/[site]s".
      for (std::size_t at; (at = expected.find('@')) != std::string::npos;)
        expected.replace(at, 1, tree().PathOf("home") + "/");
      EXPECT_EQ(dialogs().Requests()[index].message, expected) << c.name;
      // Every message, question or refusal, is expected with the caution icon.
      EXPECT_EQ(dialogs().Requests()[index].icon, Platform::DialogIcon::Caution) << c.name;
    }
    if (!c.explanation.empty()) {
      EXPECT_EQ(dialogs().Requests()[0].explanation, c.explanation) << c.name;
    }
    if (c.accepted) {
      ASSERT_NE(main->f1, nullptr) << c.name;
      EXPECT_EQ(main->f1->AbsolutePath(), Path(c.folder + "/")) << c.name;
      EXPECT_EQ(GlobalThings::thisWebFolderPath, Path(c.folder + "/")) << c.name;
      // The label is built from f1->Name(); for "w/31 a's" that is "Web Folder: " followed by the
      // last folder name.
      EXPECT_EQ(main->OptimizeWebFolder.Text(), "Web Folder: " + main->f1->Name()) << c.name;
    } else {
      // A refusal leaves no folder object and keeps the global path at its configured value.
      EXPECT_EQ(main->f1, nullptr) << c.name;
      EXPECT_EQ(GlobalThings::thisWebFolderPath, configured) << c.name;
    }
  }
}

// "Choose..." shows the dialog again, and the second choice is the outcome.
TEST_F(WebFolderChoice, ChooseAgainTakesTheNextAnswer) {
  tree().MakeFile("home/w/good/index.html", "x");
  // Picking "/" chooses a volume, so the volume question comes. "Choose..." shows the file dialog
  // again, which takes the next queued answer, "w/good/".
  dialogs().Answer(kVolume, "Choose...");
  fileDialogs().Answer({"/"});
  fileDialogs().Answer({Path("w/good/")});
  main->ChooseWebFolder();
  EXPECT_EQ(fileDialogs().Requests().size(), 2u);
  ASSERT_NE(main->f1, nullptr);
  EXPECT_EQ(main->f1->AbsolutePath(), Path("w/good/"));

  // A cancelled dialog leaves nothing chosen, not the earlier folder.
  main->ChooseWebFolder();
  // No file answer is left, so the second dialog is cancelled. f1 is cleared, but the global path
  // keeps the earlier choice.
  EXPECT_EQ(main->f1, nullptr);
  EXPECT_EQ(GlobalThings::thisWebFolderPath, Path("w/good/"));
}

// Both dialogs are cancelled for lack of answers. Only their starting folders are checked:
// "Documents" first, then "public_html" once it exists.
TEST_F(WebFolderChoice, TheDialogStartsInTheSitesFolderElseInDocuments) {
  main->ChooseWebFolder();
  tree().MakeFolder("home/public_html");
  main->ChooseWebFolder();
  ASSERT_EQ(fileDialogs().Requests().size(), 2u);
  EXPECT_EQ(fileDialogs().Requests()[0].initialFolder, Path("Documents/"));
  EXPECT_EQ(fileDialogs().Requests()[1].initialFolder, Path("public_html/"));
}

TEST_F(WebFolderChoice, TheMenuCommandAdoptsTheFolderAndHasItsDuplicateMade) {
  tree().MakeFile("home/w/blog/index.html", "x");
  // The log row, the column widths and the empty output path are set beforehand so that the
  // command visibly replaces each of them.
  main->LogList.AddRow("site/index.html");
  main->LogList.SetColumnWidths("50%,25%,25%");
  main->OutputPathString.SetText("");
  // Set so that the test can show the command clears both duplicate flags.
  main->SyncDupWebFolder = true;
  fileDialogs().Answer({Path("w/blog/")});
  // The store points at a preferences file that does not exist yet, so its existence afterwards
  // shows that the command wrote it.
  store().fileInfo = Platform::FolderItem::FromPath(Path("config/Quillmere Preferences"));
  // Counts only the operations the command starts; exactly one is expected.
  operationsStarted = 0;

  ChooseFromMenu();

  EXPECT_EQ(GlobalThings::thisWebFolderPath, Path("w/blog/"));
  EXPECT_EQ(GlobalThings::WebFolderName, "blog");
  EXPECT_EQ(main->OptimizeWebFolder.Text(), "Web Folder: blog");
  EXPECT_EQ(main->LogList.ListCount(), 0);
  EXPECT_EQ(main->LogList.ColumnWidths(), "80%,14%,6%");
  EXPECT_EQ(main->OutputPathString.Text(), Path("Optimizer Output/"));
  EXPECT_EQ(operationsStarted, 1);
  EXPECT_FALSE(main->SyncDupWebFolder || main->RefreshDupWebFolder);
  // The preferences file was written before the dialog.
  EXPECT_TRUE(tree().Item("home/config/Quillmere Preferences")->Exists());
}

// With no file answer queued, the dialog is cancelled. The log is still emptied, but the
// configured folder stays, no operation starts and nothing quits.
TEST_F(WebFolderChoice, ACancelFromTheMenuStillEmptiesTheLog) {
  main->LogList.AddRow("site/index.html");
  operationsStarted = 0;
  ChooseFromMenu();
  EXPECT_EQ(main->LogList.ListCount(), 0);
  EXPECT_EQ(GlobalThings::thisWebFolderPath, Path("website/site/"));
  EXPECT_EQ(GlobalThings::WebFolderName, "site");
  EXPECT_EQ(operationsStarted, 0);
  EXPECT_FALSE(GlobalThings::isQuitting);
}

TEST_F(WebFolderChoice, AThreadThatCannotBeMadeQuits) {
  tree().MakeFile("home/w/blog/index.html", "x");
  // This replaces the fixture's counting starter with one that always fails.
  DupWebFolderStart::Install([] { return false; });
  fileDialogs().Answer({Path("w/blog/")});
  ChooseFromMenu();
  ASSERT_EQ(dialogs().Requests().size(), 1u);
  // The double space after "Error:" is part of the expected text.
  EXPECT_EQ(dialogs().Requests()[0].message, "Error:  Not enough memory to duplicate your web folder.");
  EXPECT_TRUE(GlobalThings::isQuitting);
}

}  // namespace
