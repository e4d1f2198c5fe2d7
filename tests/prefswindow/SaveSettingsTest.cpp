// The Save button: the web folder's option record, the order of the store's
// sections in a first Save, and the file on disk left to the main window.
#include "PrefsWindowFixture.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/text/Date.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the Save button against a web folder prepared by the base fixture, which these tests expect
// to yield records that begin with the name "site".
class SaveSettingsTest : public WebFolderPrefsFixture {
 protected:
  // The base setup runs before the window is fetched, so the window is built on the store and
  // globals that the base prepares.
  void SetUp() override {
    WebFolderPrefsFixture::SetUp();
    prefs = &PrefsWindow::instance();
  }

  // The clock is pinned to 1 March 2024, so a two-digit year typed before Save comes out as
  // "2024".
  Platform::ScopedCurrentDate today{Platform::Date(2024, 3, 1, 9, 0, 0)};
  // Catches any dialog that Save raises, so none can block a test.
  Platform::ScopedDialogResponder dialogs;
  PrefsWindow* prefs = nullptr;
};

// The factory options of a web folder, fields 2 to 16 and 18 to 26.
const std::string kFactoryHead =
    "true\ttrue\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue";
// The tail follows the excluded names, which sit between the head and the tail as field 17.
const std::string kFactoryTail = "false\ttrue\ttrue\ttrue\tfalse\tfalse\tfalse\tfalse\tfalse";

// The excluded names are joined by a form feed, and the record ends with a vertical tab. Inside
// the record each "[" is written as "!@{" and each "]" as "!@}", so "backup [1]" is stored as
// "backup !@{1!@}".
TEST_F(SaveSettingsTest, TheRecordOfTheExampleComesOutByteForByte) {
  prefs->ExcludedItems.AddRow("old.htm");
  prefs->ExcludedItems.AddRow("backup [1]");
  prefs->SavePrefButton.Push();

  EXPECT_EQ(GlobalThings::pref3Str,
            "site\t" + kFactoryHead + "\told.htm\x0C" + "backup !@{1!@}\t" + kFactoryTail + "\x0B");
  // The runs read the names as the user chose them.
  EXPECT_EQ(GlobalThings::ExcludedFilesFolders,
            "old.htm\x0C"
            "backup [1]");
  // The same record reaches the store, byte for byte, under Optimization Options / Options.
  EXPECT_EQ(store.readItem("Optimization Options", "Options"), GlobalThings::pref3Str);
  // Save also closes the window and clears the global visibility flag.
  EXPECT_FALSE(prefs->Visible());
  EXPECT_FALSE(GlobalThings::PrefsWindowVisible);
}

// Records are separated by a vertical tab. After Save, "SITE" is gone but "mysite" is kept, so a
// record is replaced only on a whole-name match, and here letter case is not part of that match.
// The new record goes to the end of the list. A second Push still leaves exactly one such record.
TEST_F(SaveSettingsTest, SavingAgainReplacesTheFoldersRecordAtTheEnd) {
  const std::string mysite = "mysite\t" + kFactoryHead + "\t\t" + kFactoryTail + "\x0B";
  GlobalThings::pref3Str = mysite + "SITE\tfalse\x0B" + "other\tx\x0B";
  // OptimizeJS is the first field after the name. Taking substr(4) drops the head's leading
  // "true", which gives "site\tfalse\ttrue...".
  prefs->OptimizeJS.SetValue(false);
  prefs->SavePrefButton.Push();
  prefs->SavePrefButton.Push();

  // An empty list of excluded names gives two TABs in a row.
  EXPECT_EQ(GlobalThings::pref3Str,
            mysite + "other\tx\x0B" + "site\tfalse" + kFactoryHead.substr(4) + "\t\t" + kFactoryTail + "\x0B");
  EXPECT_EQ(GlobalThings::ExcludedFilesFolders, "");
}

// With no web folder name, or a name containing a TAB, the option list is left as it was. The
// other settings are still saved.
TEST_F(SaveSettingsTest, NoRecordForAMissingOrUnfitWebFolderName) {
  for (const char* name : {"", "bad\tname"}) {
    GlobalThings::WebFolderName = name;
    GlobalThings::pref3Str = "a\tx\x0B";
    prefs->FontSize12.SetValue(true);
    prefs->SavePrefButton.Push();
    EXPECT_EQ(GlobalThings::pref3Str, "a\tx\x0B") << name;
    EXPECT_EQ(store.readItem("Font Size of Main Window Logs", "12 Point"), "true") << name;
  }
}

// Starting from an empty store shows the order in which Save writes its sections. Each section is
// preceded by a line holding one space.
TEST_F(SaveSettingsTest, AFirstSaveWritesTheSectionsInTheOrderOfItsSteps) {
  store.PrefText.clear();
  prefs->DateYear.SetText("24");
  prefs->TabPanel1.SetValue(3);
  prefs->SavePrefButton.Push();

  const std::string record = "site\t" + kFactoryHead + "\t\t" + kFactoryTail + "\x0B";
  EXPECT_EQ(store.PrefText,
            TestSupport::CRLines(" \n[Optimization Options]\nOptions=") + record +
                TestSupport::CRLines(
                    "\n \n[File Extensions]\nUser Defined Extensions=.htm\t.html\t.shtm\t.shtml\t.spm\t.spml\t.stm\t"
                    ".stml\t.php\t.js\t.jsp\t.asp\t.vbs\t.las\t.lasso\t.cfm\t.cfml\t.cfc\t.csp\t.css\t.xml\t.tpl\t"
                    ".jpg\t.jpeg\t.jpe\t.jfif\t.jif\t.png\n"
                    " \n[Special Handling]\nDo not copy and/or handle hidden files=true\n"
                    "Synchronize duplicate web folder case sensitive=true\n"
                    "Do not optimize files whose name starts with \"_\" or \"-\"=true\n"
                    " \n[Finishing]\nWrite data to the History Log=true\nLive-scroll listings=true\n"
                    "CreatorTypeList=-1\nChange creator type:=false\n"
                    " \n[Starting Up]\nCheck for update of Quillmere=true\n"
                    " \n[Various Options]\nCapitalize duplicate web folder name=false\n"
                    "Always handle a dropped folder recursively=false\nView web page in Safari=true\n"
                    " \n[Font Size of Main Window Logs]\n10 Point=false\n11 Point=true\n12 Point=false\n"
                    " \n[JPEG Image Quality Index]\nJPEGquality=70\n"
                    "Convert PNGs without a mask or with a useless mask to JPEGs=true\n"
                    " \n[PNG Compression Level]\nLevel 1=false\nLevel 2=true\nLevel 3=false\n"
                    " \n[Dialog Preferences]\nHelpTags=true\n"));
  // Save remembers the tab that was showing and widens the year "24" to the pinned year.
  EXPECT_EQ(prefs->PrefsTabValue, 3);
  EXPECT_EQ(prefs->DateYear.Text(), "2024");
}

// XDG_CONFIG_HOME points at a temporary tree, so the preferences file is read and written there.
TEST_F(SaveSettingsTest, TheFileOnDiskChangesOnlyWhenTheStoreIsWritten) {
  TestSupport::TemporaryTree config;
  TestSupport::ScopedEnvironment home("XDG_CONFIG_HOME", config.PathOf(""));
  PrefFileItem onDisk;
  onDisk.getText("Quillmere Preferences");
  const std::string before = config.Contents("Quillmere Preferences");
  GlobalThings::AppPrefs = &onDisk;
  // Save changes only the store held in memory. The file stays as it was until putText writes it.
  prefs->SavePrefButton.Push();
  EXPECT_EQ(config.Contents("Quillmere Preferences"), before);
  ASSERT_TRUE(onDisk.putText());
  EXPECT_NE(config.Contents("Quillmere Preferences").find("[Dialog Preferences]"), std::string::npos);
  // Puts the fixture's store back, so later code does not reach the file store.
  GlobalThings::AppPrefs = &store;
}

}  // namespace
