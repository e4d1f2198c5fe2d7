// The Filters tab's lists: the stored extension list, removing extensions,
// the once-per-launch check against the factory list, and excluded files
// and folders added through scripted choosers.
#include "PrefsWindowFixture.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/FileDialogs.h"
#include "settings/PrefsSettings.h"
#include "settings/SettingsCatalogue.h"

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

constexpr const char* kNotUpToDate =
    "The File Extensions List is not up to date. In case that you have made changes, do you want to keep your "
    "changes or do you want to restore the default listing?";
constexpr const char* kFirstEight = "You may not remove any of the first eight file extensions.";
constexpr const char* kOutside =
    "You have chosen a folder that does not belong to your web folder. Do you want to continue?";
constexpr const char* kWholeWebFolder = "You cannot exclude your entire web folder.";

// Builds the question asked for a file whose extension is not in the list. The extension is given
// as the code passes it, for example ".tar" for "archive.tar.gz" and "." for "README".
std::string AskedAbout(const std::string& name, const std::string& extension) {
  return "The file \"" + name + "\" has already been excluded because its extension \"" + extension +
         "\" is not included in the File Extensions List.\rDo you want to add it anyway?";
}

class FiltersTabTest : public PrefsWindowFixture {
 protected:
  // Builds "www" with an images folder and five files, and "elsewhere" with folders whose names
  // resemble the web folder's name and one name containing a tab. The web folder path ends in the
  // "/" separator.
  void SetUp() override {
    PrefsWindowFixture::SetUp();
    site.MakeFolder("www/images");
    site.MakeFolder("elsewhere/www-old");
    site.MakeFolder("elsewhere/WWW");
    site.MakeFolder("elsewhere/tab\tname");
    for (const char* file : {"www/index.html", "www/notes.txt", "www/archive.tar.gz", "www/README", "www/b.css"}) {
      site.MakeFile(file, "x");
    }
    GlobalThings::sep = "/";
    GlobalThings::thisWebFolderPath = site.PathOf("www") + "/";
    GlobalThings::WebFolderName = "www";
    main = &MainWindow::instance();
  }

  // The main window is closed, if it was built, before the web folder settings are cleared and the
  // base fixture tears down.
  void TearDown() override {
    if (MainWindow::exists()) MainWindow::built().Close();
    GlobalThings::thisWebFolderPath.clear();
    GlobalThings::WebFolderName.clear();
    PrefsWindowFixture::TearDown();
  }

  PrefsWindow& Prefs() { return PrefsWindow::instance(); }
  // Reads the excluded items as stored, not as shown in the list.
  Rows Excluded() { return PrefsSettings::ListRows("ExcludedItems"); }
  bool Bold(int row) { return Prefs().ExcludedItems.CellBold(row, 0); }
  // The chooser is scripted with absolute paths before the button is pushed, because the push
  // opens it.
  void ChooseFiles(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) paths.push_back(site.PathOf("www/" + file));
    chooser.Answer(paths);
    Prefs().ExcludeFileButton.Push();
  }
  // Folder paths are answered with a trailing separator.
  void ChooseFolder(const std::string& folder) {
    chooser.Answer({site.PathOf(folder) + "/"});
    Prefs().ExcludeFolderButton.Push();
  }

  TestSupport::TemporaryTree site;
  Platform::ScopedDialogResponder dialogs;
  Platform::ScopedFileDialogResponder chooser;
  MainWindow* main = nullptr;
};

TEST_F(FiltersTabTest, TheStoredExtensionListFillsTheList) {
  // From the stored ".htm\t\t.\t.PHP4\t.js", only ".htm" and ".js" are kept; the empty entry, the
  // bare "." and ".PHP4" are dropped.
  Store(" \n[File Extensions]\nUser Defined Extensions=.htm\t\t.\t.PHP4\t.js\n");
  Prefs();
  EXPECT_EQ(PrefsSettings::ListRows("FileExtensions"), (Rows{".htm", ".js"}));
}

TEST_F(FiltersTabTest, NothingStoredKeepsTheFactoryList) {
  Prefs();
  EXPECT_EQ(PrefsSettings::ListRows("FileExtensions"), SettingsCatalogue::FactoryExtensions());
}

TEST_F(FiltersTabTest, TheNinthRowGoesTheEighthIsRefused) {
  PrefsWindow& prefs = Prefs();
  // Index 8 is the ninth row. Removing it takes the 28-row list to 27 and moves ".js" up into
  // index 8.
  prefs.FileExtensions.SetListIndex(8);
  EXPECT_TRUE(prefs.RemoveExtension.Enabled());
  prefs.RemoveExtension.Push();
  EXPECT_EQ(prefs.FileExtensions.ListCount(), 27);
  EXPECT_EQ(prefs.FileExtensions.List(8), ".js");

  // Index 7 is among the first eight, so the removal is refused with one dialog and the remove
  // button is disabled.
  prefs.FileExtensions.SetListIndex(7);
  prefs.RemoveExtension.Push();
  EXPECT_EQ(prefs.FileExtensions.ListCount(), 27);
  EXPECT_FALSE(prefs.RemoveExtension.Enabled());
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].message, kFirstEight);
  EXPECT_EQ(dialogs.Requests()[0].explanation,
            "Instead you may check the checkbox \"Optimize only JPEG and PNG images\" under the Miscellaneous Tab in "
            "Preferences.");
}

TEST_F(FiltersTabTest, TheCheckAgainstTheFactoryListAsksOncePerLaunch) {
  PrefsWindow& prefs = Prefs();
  // Removing the last of the 28 rows makes the list differ from the factory list.
  prefs.FileExtensions.RemoveRow(27);
  dialogs.Answer(kNotUpToDate, "Keep My Changes");
  prefs.SetDefaultFileExtensions();
  // The second call asks nothing because extensionWarning records that the question was already
  // asked during this launch.
  prefs.SetDefaultFileExtensions();
  EXPECT_EQ(prefs.FileExtensions.ListCount(), 27);
  EXPECT_EQ(dialogs.Requests().size(), 1u);

  // Clearing the flag lets the question come again; restoring refills the factory list and clears
  // the selection.
  prefs.extensionWarning = false;
  dialogs.Answer(kNotUpToDate, "Restore Default Listing");
  prefs.SetDefaultFileExtensions();
  EXPECT_EQ(PrefsSettings::ListRows("FileExtensions"), SettingsCatalogue::FactoryExtensions());
  EXPECT_EQ(prefs.FileExtensions.ListIndex(), -1);
}

TEST_F(FiltersTabTest, ResettingTheListsClearsBothSelections) {
  PrefsWindow& prefs = Prefs();
  prefs.ExcludedItems.AddRow("a");
  prefs.ExcludedItems.AddRow("b");
  prefs.ExcludedItems.SetSelected(0, true);
  prefs.ExcludedItems.SetSelected(1, true);
  prefs.FileExtensions.SetListIndex(9);
  EXPECT_TRUE(prefs.RemoveItem.Enabled());
  // Resetting clears both lists' selections and disables both remove buttons.
  prefs.ResetExtensionList();
  EXPECT_EQ(prefs.FileExtensions.ListIndex(), -1);
  EXPECT_EQ(prefs.ExcludedItems.SelCount(), 0);
  EXPECT_FALSE(prefs.RemoveExtension.Enabled());
  EXPECT_FALSE(prefs.RemoveItem.Enabled());
}

TEST_F(FiltersTabTest, ChosenFilesAreListedPlainAndOthersAskedAbout) {
  dialogs.Answer(AskedAbout("notes.txt", ".txt"), "Add File");
  dialogs.Answer(AskedAbout("archive.tar.gz", ".tar"), "Cancel");
  // "index.html" is listed straight away. "notes.txt" is added after its question, and
  // "archive.tar.gz" is cancelled. "README" is asked about and is listed. "gone.htm", which does
  // not exist, and the folder "images" are not listed.
  ChooseFiles({"index.html", "notes.txt", "archive.tar.gz", "README", "gone.htm", "images"});
  ChooseFiles({"index.html"});
  // Choosing "index.html" a second time adds it again.
  EXPECT_EQ(Excluded(), (Rows{"index.html", "notes.txt", "README", "index.html"}));
  EXPECT_FALSE(Bold(0));
  EXPECT_EQ(dialogs.Requests().back().message, AskedAbout("README", "."));
  // The first chooser opens in the web folder and allows more than one file.
  const Platform::FileDialogRequest& request = chooser.Requests().front();
  EXPECT_EQ(request.title, "Choose File(s)");
  EXPECT_EQ(request.prompt, "Choose one or more files to exclude from being handled.");
  EXPECT_EQ(request.initialFolder, GlobalThings::thisWebFolderPath);
  EXPECT_TRUE(request.multipleSelection);
}

TEST_F(FiltersTabTest, ChosenFoldersAreBoldInsideAndAskedAboutOutside) {
  dialogs.Answer(kOutside, "Continue");
  // A folder inside the web folder is listed in bold without a question.
  ChooseFolder("www/images");
  // A folder outside the web folder asks first; the scripted "Continue" lets it be listed, also in
  // bold.
  ChooseFolder("elsewhere/www-old");
  // A folder named "WWW" elsewhere is refused as the whole web folder without the question about
  // being outside.
  ChooseFolder("elsewhere/WWW");
  ChooseFolder("elsewhere/tab\tname");
  // An empty answer adds nothing and asks nothing.
  chooser.Answer({});
  Prefs().ExcludeFolderButton.Push();
  EXPECT_EQ(Excluded(), (Rows{"images", "www-old"}));
  EXPECT_TRUE(Bold(0));
  EXPECT_TRUE(Bold(1));
  ASSERT_EQ(dialogs.Requests().size(), 3u);
  EXPECT_EQ(dialogs.Requests()[0].message, kOutside);
  EXPECT_EQ(dialogs.Requests()[1].message, kWholeWebFolder);
  EXPECT_EQ(dialogs.Requests()[2].message, "This item cannot be excluded.");

  // Cancelling the question about an outside folder leaves the list at two items.
  dialogs.Answer(kOutside, "Cancel");
  ChooseFolder("elsewhere");
  EXPECT_EQ(Excluded().size(), 2u);
}

TEST_F(FiltersTabTest, SelectedRowsAreRemovedTogether) {
  PrefsWindow& prefs = Prefs();
  for (const char* name : {"a", "b", "c", "d"}) prefs.ExcludedItems.AddRow(name);
  // Rows 0, 2 and 3 are removed in one push, leaving "b", and with no selection left the button is
  // disabled.
  for (int row : {0, 2, 3}) prefs.ExcludedItems.SetSelected(row, true);
  prefs.RemoveItem.Push();
  EXPECT_EQ(Excluded(), (Rows{"b"}));
  EXPECT_FALSE(prefs.RemoveItem.Enabled());
}

TEST_F(FiltersTabTest, RemoveItemsHelpTagsFollowTheHelpSwitch) {
  PrefsWindow& prefs = Prefs();
  prefs.ExcludedItems.AddRow("a");
  // The tag is cleared first so that the next expectation shows selecting a row sets the enabled
  // tag even while tags are off.
  prefs.HelpInfo.SetValue(false);
  prefs.RemoveItem.SetHelpTag("");
  prefs.ExcludedItems.SetSelected(0, true);
  EXPECT_EQ(prefs.RemoveItem.HelpTag(),
            "Remove selected items from the list. Hold down the Command key (Apple key) for multiple selections.");
  prefs.RemoveItem.SetHelpTag("");
  // While tags are off, entering the button clears its tag.
  prefs.RemoveItem.MouseEnter();
  EXPECT_EQ(prefs.RemoveItem.HelpTag(), "");

  prefs.HelpInfo.SetValue(true);
  // With tags on and a row selected, entering gives the hint about multiple selections.
  prefs.RemoveItem.MouseEnter();
  EXPECT_EQ(prefs.RemoveItem.HelpTag(),
            "To remove more than one item from the list, hold down the Command key (Apple key) for multiple "
            "selections.");
  prefs.ExcludedItems.SetSelected(0, false);
  // With nothing selected, the button and Canvas5 both get disabled texts.
  prefs.RemoveItem.MouseEnter();
  EXPECT_EQ(prefs.RemoveItem.HelpTag(), "Currently disabled because no item has been selected in the list.");
  EXPECT_EQ(prefs.Canvas5.HelpTag(), "Currently disabled because no file or folder has been selected in the list.");
}

}  // namespace
