// The application's Open event in a home folder of the test's own: what a
// first launch writes, the refusals, the keys taken from an existing
// preferences file, and a preferences file that cannot be read.
#include "TemporaryTree.h"
#include "app/App.h"
#include "core/GlobalThings.h"
#include "core/Menu.h"
#include "core/PrefFileItem.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/system/SystemVersion.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

using Platform::DialogIcon;
using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryTree;

using TestSupport::CRLines;

namespace {

// The first line of a preferences file made at start-up.
const std::string kHeader = "This file has been created by Quillmere from Velmorra Software.\r";
const std::string kVersionNotice = "Quillmere requires Mac OS X 10.3.9 or newer. The program will now quit.";
const std::string kDesktopNotice =
    "You may not use Quillmere from your desktop, as this could cause unexpected errors.";

// Line ends written "\n" in the tests, stored as CR.
class StartUp : public ::testing::Test {
 protected:
  // Open sets these globals and they outlive each App, so they are cleared to stop a value from an
  // earlier test satisfying an expectation.
  void SetUp() override {
    for (std::string* global :
         {&GlobalThings::thisWebFolderPath, &GlobalThings::OptimizerOutputPath, &GlobalThings::savePath,
          &GlobalThings::WebFolderName, &GlobalThings::pref3Str, &GlobalThings::LogPath, &GlobalThings::sep}) {
      global->clear();
    }
    GlobalThings::isQuitting = false;
    // Reset so the first-launch test can see Open change the caption to "Preferences...".
    Menu::instance().Item("ExtraOptions").SetCaption("&Options...");
  }
  void TearDown() override { GlobalThings::isQuitting = false; }

  // Runs the Open event of a fresh application object.
  void Open() {
    // The old App is destroyed before the new one is made, so two never exist at once.
    app.reset();
    app = std::make_unique<App>();
    app->Event_Open();
  }

  // Relative to the tree; XDG_CONFIG_HOME points at "config", so the file sits at its top.
  std::string PrefsFile() const { return "config/Quillmere Preferences"; }
  bool Exists(const std::string& relative) const {
    // A successful stat means a file or folder is there; used for both.
    struct stat status {};
    return stat(tree.PathOf(relative).c_str(), &status) == 0;
  }

  // The tree is declared first so the environment members after it can take its paths; HOME and
  // XDG_CONFIG_HOME point into it while the fixture lives.
  TemporaryTree tree;
  ScopedEnvironment home{"HOME", tree.PathOf("home")};
  ScopedEnvironment config{"XDG_CONFIG_HOME", tree.PathOf("config")};
  Platform::ScopedDialogResponder dialogs;
  std::unique_ptr<App> app;
};

}  // namespace

TEST_F(StartUp, AFirstLaunchWritesTheHeaderLineAndMakesTheLogFolder) {
  Open();
  // The header line, then one empty line, each ending in CR.
  EXPECT_EQ(tree.Contents(PrefsFile()), kHeader + "\r");
  EXPECT_TRUE(Exists("config/Quillmere Logs"));
  EXPECT_EQ(GlobalThings::LogPath, tree.PathOf("config") + "/Quillmere Logs/");
  EXPECT_TRUE(dialogs.Requests().empty());
  EXPECT_FALSE(GlobalThings::isQuitting);
  EXPECT_EQ(GlobalThings::thisWebFolderPath, "");

  // Values Open fixes on this platform: "/" between folders, CR as line break, CRLF for network
  // text, and no volume prefix.
  EXPECT_EQ(GlobalThings::thisVersionNumber, "10.8");
  EXPECT_EQ(GlobalThings::sep, "/");
  EXPECT_EQ(GlobalThings::brk, "\r");
  EXPECT_EQ(GlobalThings::crlf, "\r\n");
  EXPECT_EQ(GlobalThings::vol, "");
  EXPECT_EQ(GlobalThings::prefFolderName, "Quillmere Preferences");
  EXPECT_FALSE(GlobalThings::theUserName.empty());
  EXPECT_EQ(Menu::instance().Item("ExtraOptions").Caption(), "Preferences...");
  EXPECT_TRUE(Menu::instance().Item("ExtraOptions").Visible());
  EXPECT_TRUE(Menu::instance().Item("InfoMenu").Visible());
}

// 0x1038 is refused and 0x1039 and 0x1048 are not; the refusal comes before the preferences file
// and the log folder are made, so both are missing.
TEST_F(StartUp, RefusesASystemOlderThan1039BeforeMakingAnything) {
  struct Case {
    int version;
    bool refused;
  };
  for (const Case row : {Case{0x1038, true}, Case{0x1039, false}, Case{0x1048, false}}) {
    SCOPED_TRACE(row.version);
    // A refused case sets isQuitting, so it is reset before each case.
    GlobalThings::isQuitting = false;
    Platform::ScopedSystemVersion version(row.version);
    // A responder per case, so only this case's notice is counted.
    Platform::ScopedDialogResponder answers;
    Open();
    EXPECT_EQ(GlobalThings::isQuitting, row.refused);
    EXPECT_EQ(Exists(PrefsFile()), !row.refused);
    EXPECT_EQ(Exists("config/Quillmere Logs"), !row.refused);
    if (row.refused) {
      ASSERT_EQ(answers.Requests().size(), 1u);
      EXPECT_EQ(answers.Requests()[0].message, kVersionNotice);
      EXPECT_EQ(answers.Requests()[0].icon, DialogIcon::Stop);
    }
  }
}

TEST_F(StartUp, TakesTheConfiguredFoldersFromAnExistingFile) {
  struct Case {
    const char* name;
    const char* general;  // the lines of "General Preferences"
    const char* options;  // the value of "Optimization Options" / "Options"
    const char* webFolderPath;
    const char* outputPath;
  };
  // A value without "/" is not taken as a path; when the newer output key has none, the older
  // "Optimizer Output Folder Path" key is used, and "Log Folder Path" is ignored.
  const Case cases[] = {
      {"both paths", "Current Web Folder Path=/home/me/site/\nOptimizer Output Path=/home/me/out/\n", "site\x0brec",
       "/home/me/site/", "/home/me/out/"},
      {"the older output key",
       "Current Web Folder Path=/w/\nOptimizer Output Path=Macintosh HD\n"
       "Optimizer Output Folder Path=/old/out/\n",
       "", "/w/", "/old/out/"},
      {"no separator in either", "Current Web Folder Path=Macintosh HD\nOptimizer Output Folder Path=out\n", "", "",
       ""},
      {"the log folder is not configurable", "Log Folder Path=/elsewhere/logs/\n", "", "", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Cleared each case, so a case with empty options cannot pass on an earlier case's value.
    GlobalThings::pref3Str.clear();
    // The file opens with a line holding one space and has one between sections; CRLines stores
    // each "\n" as CR.
    const std::string text =
        CRLines(std::string(" \n[General Preferences]\n") + row.general +
                "Current Web Folder Name=site\n \n[Optimization Options]\nOptions=" + row.options + "\n\n");
    tree.MakeFile(PrefsFile(), text);
    Open();
    EXPECT_EQ(GlobalThings::thisWebFolderPath, row.webFolderPath);
    EXPECT_EQ(GlobalThings::OptimizerOutputPath, row.outputPath);
    // savePath starts as the output path.
    EXPECT_EQ(GlobalThings::savePath, row.outputPath);
    EXPECT_EQ(GlobalThings::WebFolderName, "site");
    EXPECT_EQ(GlobalThings::pref3Str, row.options);
    EXPECT_EQ(GlobalThings::LogPath, tree.PathOf("config") + "/Quillmere Logs/");
    // An existing file is not written at start-up.
    EXPECT_EQ(tree.Contents(PrefsFile()), text);
  }
}

// The first Open has only a file named with " copy" on the desktop and is allowed; the second has
// the exact name and is refused.
TEST_F(StartUp, RefusesAfterLoadingWhenAnItemNamedQuillmereAppIsOnTheDesktop) {
  tree.MakeFile(PrefsFile(), CRLines(" \n[General Preferences]\nCurrent Web Folder Path=/w/\n\n"));
  tree.MakeFile("home/Desktop/Quillmere copy.app");
  Open();
  EXPECT_FALSE(GlobalThings::isQuitting);

  // The refusal comes after loading, so the web folder path is read and the log folder made.
  tree.MakeFolder("home/Desktop/Quillmere.app");
  Open();
  EXPECT_TRUE(GlobalThings::isQuitting);
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  const Platform::DialogRequest& notice = dialogs.Requests()[0];
  EXPECT_EQ(notice.message, kDesktopNotice);
  EXPECT_EQ(notice.explanation, "Use it from within its own folder which must be located in your Applications folder.");
  // One Quit button and a caution icon.
  EXPECT_EQ(notice.buttons, std::vector<std::string>{"Quit"});
  EXPECT_EQ(notice.icon, DialogIcon::Caution);
  EXPECT_EQ(GlobalThings::thisWebFolderPath, "/w/");
  EXPECT_TRUE(Exists("config/Quillmere Logs"));
}

TEST_F(StartUp, LeavesAnUnreadablePreferencesFileAsItIsAndSaysSo) {
  // A folder in the file's place cannot be read, even by the superuser.
  tree.MakeFolder(PrefsFile());
  tree.MakeFile(PrefsFile() + "/inside", "kept");
  Open();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  // The notice names the full path of the file.
  EXPECT_NE(dialogs.Requests()[0].message.find(tree.PathOf(PrefsFile())), std::string::npos);
  EXPECT_NE(dialogs.Requests()[0].message.find("could not be read"), std::string::npos);
  EXPECT_EQ(tree.Contents(PrefsFile() + "/inside"), "kept");
  EXPECT_FALSE(GlobalThings::isQuitting);
  EXPECT_TRUE(Exists("config/Quillmere Logs"));

  // Nothing written later replaces it either.
  GlobalThings::AppPrefs->writeItemString("General Preferences", "WindowLeft", "10");
  GlobalThings::AppPrefs->putText();
  EXPECT_EQ(tree.Contents(PrefsFile() + "/inside"), "kept");
}

TEST_F(StartUp, UsesAReadOnlyPreferencesFileLeavesItAndSaysSoOnce) {
  const std::string text = CRLines(" \n[General Preferences]\nCurrent Web Folder Path=/w/\n\n");
  tree.MakeFile(PrefsFile(), text);
  // Read by all, written by none: the file is loaded, but not rewritten.
  chmod(tree.PathOf(PrefsFile()).c_str(), 0444);
  Open();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_NE(dialogs.Requests()[0].message.find("is read-only"), std::string::npos);
  EXPECT_EQ(GlobalThings::thisWebFolderPath, "/w/");

  GlobalThings::AppPrefs->writeItemString("General Preferences", "WindowLeft", "10");
  // putText reports success though the file is unchanged, and no second notice is raised.
  EXPECT_TRUE(GlobalThings::AppPrefs->putText());
  EXPECT_EQ(tree.Contents(PrefsFile()), text);
  EXPECT_EQ(dialogs.Requests().size(), 1u);
}

TEST_F(StartUp, LeavesAFileWithoutReadPermissionUnchanged) {
  // The superuser reads files whatever their mode, so this case cannot arise.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  const std::string text = CRLines(" \n[General Preferences]\nCurrent Web Folder Path=/w/\n\n");
  tree.MakeFile(PrefsFile(), text);
  // No permissions at all; given back as 0600 after Open so the test and the tree's clean-up can
  // read it.
  chmod(tree.PathOf(PrefsFile()).c_str(), 0);
  Open();
  chmod(tree.PathOf(PrefsFile()).c_str(), 0600);
  EXPECT_EQ(dialogs.Requests().size(), 1u);
  // Nothing was read, so no web folder path is set.
  EXPECT_EQ(GlobalThings::thisWebFolderPath, "");
  EXPECT_EQ(tree.Contents(PrefsFile()), text);
}
