// Showing, cancelling and resetting the Preferences window: the snapshot,
// the web folder's record applied, the defaults of each tab, Cancel, and
// the window's own events, on a fixed day of the calendar.
#include "PrefsWindowFixture.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/text/Date.h"
#include "platform/text/Fields.h"
#include "platform/text/LocaleFormats.h"
#include "settings/ControlSnapshot.h"
#include "settings/PrefsSettings.h"

#include <QMainWindow>

#include <functional>
#include <string>

namespace {

// Tab-separated booleans for the fields of a folder record before the excluded-items field;
// substr(5) drops the leading "true\t", which is exactly five characters, so the record's own
// "false" can take that field's place.
const std::string kFactoryHead =
    "true\ttrue\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue";
// Tab-separated booleans for the fields after the excluded-items field; dropping the last five
// characters removes the final "false" so that the record can end in "true" instead.
const std::string kFactoryTail = "false\ttrue\ttrue\ttrue\tfalse\tfalse\tfalse\tfalse\tfalse";

// Every test runs with the current date pinned to 2024-03-01 09:00 and a month-first date format,
// and with dialogs recorded by the responder rather than shown.
class ActivationCancelTest : public WebFolderPrefsFixture {
 protected:
  PrefsWindow& Prefs() { return PrefsWindow::instance(); }
  // Returns the n-th tab-separated field of the activation snapshot, counted from 1. In the
  // factory snapshot, field 42 is "-1" and fields 32 to 34 are "1", "28" and "2024".
  std::string Field(int n) { return Platform::NthFieldB(Prefs().controlValueList, "\t", n); }
  // Month and day come from 0-based list indexes plus one. The factory indexes 1 and 28 under the
  // year 2024 give "2024-2-29", the day before the pinned date.
  std::string Date() {
    return Prefs().DateYear.Text() + "-" + std::to_string(Prefs().DateMonth.ListIndex() + 1) + "-" +
           std::to_string(Prefs().DateDay.ListIndex() + 1);
  }
  // Shown by the main window's Preferences button, as the user opens it;
  // showing makes it the active window.
  void Show() {
    // The button alone does not fire Activate here, so Show raises the event itself and the
    // snapshot is taken as it would be for a real window.
    main->PrefButton.Push();
    Prefs().Event_Activate();
  }

  Platform::ScopedCurrentDate today{Platform::Date(2024, 3, 1, 9, 0, 0)};
  Platform::ScopedLocaleDateFormat monthFirst{"%m/%d/%Y"};
  // Tests that check Requests() for emptiness use it to prove that no dialog was asked for.
  Platform::ScopedDialogResponder dialogs;
};

TEST_F(ActivationCancelTest, TheSnapshotOfTheFactoryWindow) {
  // Activation takes the snapshot without showing the window.
  Prefs().ActivatePrefs();
  EXPECT_EQ(Prefs().controlValueList,
            "true\tfalse\ttrue\ttrue\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\ttrue\tfalse\ttrue\tfalse\ttrue\ttrue\t"
            "true\tfalse\ttrue\ttrue\ttrue\tfalse\ttrue\ttrue\ttrue\tfalse\tfalse\tfalse\ttrue\tfalse\tfalse\t1\t28\t"
            "2024\tfalse\tfalse\tfalse\ttrue\ttrue\ttrue\tfalse\t-1\tfalse\ttrue\tfalse\t70\ttrue\ttrue\t1\tfalse\t"
            "true\tfalse\tfalse\ttrue");
  // The snapshot above has 54 fields, so any new control added to the snapshot changes this count.
  EXPECT_EQ(Platform::CountFieldsB(Prefs().controlValueList, "\t"), 54);

  // Re-activating retakes the snapshot, so field 42 goes from "-1" to the chosen list index "2".
  Prefs().CreatorTypeList.AddRow("a");
  Prefs().CreatorTypeList.AddRow("b");
  Prefs().CreatorTypeList.AddRow("c");
  Prefs().CreatorTypeList.SetListIndex(2);
  Prefs().ActivatePrefs();
  EXPECT_EQ(Field(42), "2");
}

TEST_F(ActivationCancelTest, TheWindowStandsBelowTheMainWindowsStoredPlace) {
  // A stored left of 120 is used as it is. The stored top of 80 appears as 103, which is 23 lower.
  Store(" \n[General Preferences]\nWindowLeft=120\nWindowTop=80\n");
  Prefs().ActivatePrefs();
  EXPECT_EQ(Prefs().Left(), 120);
  EXPECT_EQ(Prefs().Top(), 103);
  // A non-numeric left gives 0, and the top still reads 103.
  Store(" \n[General Preferences]\nWindowLeft=x\n");
  Prefs().ActivatePrefs();
  EXPECT_EQ(Prefs().Left(), 0);
  EXPECT_EQ(Prefs().Top(), 103);
}

TEST_F(ActivationCancelTest, TheFoldersRecordIsAppliedOrElseTheDefaults) {
  struct Case {
    const char* name;
    std::string folder;
    std::string records;
    bool optimizeJS;
    bool onlyImages;
    const char* excluded;
  };
  // A record for folder "site": "false" takes the first field, then the head fields, the excluded
  // items and the tail fields ending in "true". \x0C separates excluded items and \x0B ends a
  // record. The brackets are stored as "!@{" and "!@}".
  const std::string off = "site\tfalse\t" + kFactoryHead.substr(5) +
                          "\timages\x0C"
                          "a!@{1!@}.htm\t" +
                          kFactoryTail.substr(0, kFactoryTail.size() - 5) + "true\x0B";
  // In the expected excluded text, "!@{1!@}" has come back as "[1]". When no record matches,
  // OptimizeJS falls back to true and the OnlyImages value set before activation stays as it was.
  const Case cases[] = {
      {"first of two wins", "site", off + "site\ttrue\x0B", false, true,
       "images\x0C"
       "a[1].htm"},
      {"letter case ignored", "SITE", "other\tfalse\x0B" + off, false, true,
       "images\x0C"
       "a[1].htm"},
      {"no record: defaults, images kept", "none", off, true, true, ""},
      {"empty name: the part after the last record", "", "other\tfalse\x0B", true, false, ""},
  };
  for (const Case& c : cases) {
    // This is reset every round so that the "images kept" case can show that activation left it
    // alone rather than setting it.
    Prefs().OptimizeOnlyImages.SetValue(true);
    GlobalThings::WebFolderName = c.folder;
    GlobalThings::pref3Str = c.records;
    Prefs().ActivatePrefs();
    EXPECT_EQ(Prefs().OptimizeJS.Value(), c.optimizeJS) << c.name;
    EXPECT_EQ(Prefs().OptimizeOnlyImages.Value(), c.onlyImages) << c.name;
    EXPECT_EQ(GlobalThings::ExcludedFilesFolders, c.excluded) << c.name;
  }
  GlobalThings::WebFolderName = "site";
  GlobalThings::pref3Str = off;
  Prefs().ActivatePrefs();
  // The record's two excluded items become two rows: the folder "images" in bold, and the file
  // with its brackets restored in plain type.
  ASSERT_EQ(Prefs().ExcludedItems.ListCount(), 2);
  EXPECT_TRUE(Prefs().ExcludedItems.CellBold(0, 0));
  EXPECT_EQ(Prefs().ExcludedItems.List(1), "a[1].htm");
  EXPECT_FALSE(Prefs().ExcludedItems.CellBold(1, 0));
}

TEST_F(ActivationCancelTest, EachTabsDefaults) {
  PrefsWindow& prefs = Prefs();
  // Pushing the Defaults button with tab 0 active turns NestedFolders back on but leaves the
  // excluded list's added row in place.
  prefs.ExcludedItems.AddRow("old");
  prefs.NestedFolders.SetValue(false);
  prefs.TabPanel1.SetValue(0);
  prefs.DefaultPrefButton.Push();
  EXPECT_TRUE(prefs.NestedFolders.Value());
  EXPECT_EQ(prefs.ExcludedItems.ListCount(), 1);

  prefs.AllCodeXHTML.SetValue(true);
  prefs.WasteTabs.SetValue(true);
  // Tab 1's defaults switch off XHTML treatment and choose AllTabs over WasteTabs.
  prefs.TabPanel1.SetValue(1);
  prefs.DefaultPrefButton.Push();
  EXPECT_FALSE(prefs.AllCodeXHTML.Value());
  EXPECT_TRUE(prefs.AllTabs.Value());
  EXPECT_FALSE(prefs.WasteTabs.Value());
  EXPECT_TRUE(prefs.RemoveQuotes.Value());

  struct Day {
    Platform::Date today;
    const char* yesterday;
  };
  // These cover the day before a 1 March in a leap year, in a common year, and on 1 January across
  // the year boundary.
  const Day days[] = {{Platform::Date(2024, 3, 1), "2024-2-29"},
                      {Platform::Date(2023, 3, 1), "2023-2-28"},
                      {Platform::Date(2024, 1, 1), "2023-12-31"}};
  prefs.TabPanel1.SetValue(2);
  for (const Day& day : days) {
    Platform::ScopedCurrentDate on(day.today);
    // Setting FileSize first shows that the defaults switch the choice back to DateTime.
    prefs.FileSize.SetValue(true);
    prefs.DefaultPrefButton.Push();
    EXPECT_EQ(Date(), day.yesterday);
    EXPECT_TRUE(prefs.DateTime.Value());
  }

  // On tab 3, the defaults leave CheckUpdate off while the connection box is unchecked and restore
  // quality 70. They turn CheckUpdate on only once the connection is checked.
  prefs.directConnect.SetValue(false);
  prefs.CheckUpdate.SetValue(false);
  prefs.JPEGquality.SetValue(90);
  prefs.TabPanel1.SetValue(3);
  prefs.DefaultPrefButton.Push();
  EXPECT_FALSE(prefs.CheckUpdate.Value());
  EXPECT_EQ(prefs.JPEGquality.Value(), 70);
  prefs.directConnect.SetValue(true);
  prefs.DefaultPrefButton.Push();
  EXPECT_TRUE(prefs.CheckUpdate.Value());
}

TEST_F(ActivationCancelTest, CancelPutsBackEveryKindOfControl) {
  Show();
  PrefsWindow& prefs = Prefs();
  // The snapshot is taken after Show, so it records the state that Cancel must return to.
  const std::string shown = ControlSnapshot::Take(prefs);
  prefs.RemoveReturns.SetValue(false);
  prefs.WasteTabs.SetValue(true);
  prefs.FontSize12.SetValue(true);
  prefs.CreatorType.SetValue(true);
  prefs.PNGcompressionLevel.SetListIndex(2);
  prefs.JPEGquality.SetValue(90);
  prefs.ExcludedItems.AddRow("x");
  // Removing a row from the 28-row factory list leaves 27.
  prefs.FileExtensions.RemoveRow(20);
  prefs.TabPanel1.SetValue(1);
  prefs.DefaultPrefButton.Push();  // defaults, then Cancel
  prefs.CancelPrefButton.Push();

  EXPECT_EQ(ControlSnapshot::Take(prefs), shown);
  // With nothing stored, Cancel sets the quality slider to 70, not to the 90 set before Defaults.
  EXPECT_EQ(prefs.JPEGquality.Value(), 70);
  EXPECT_EQ(prefs.ExcludedItems.ListCount(), 0);
  EXPECT_EQ(prefs.FileExtensions.ListCount(), 27) << "nothing stored: the removal stays";
  EXPECT_FALSE(prefs.Visible());
  // Cancel sets CancelButtonPressed and re-enables the main window's Hints, and it asks no
  // question.
  EXPECT_TRUE(prefs.CancelButtonPressed);
  EXPECT_TRUE(main->Hints.Enabled());
  EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(ActivationCancelTest, CancelTakesTheStoredQualityWhenTheSliderHasIt) {
  struct Case {
    const char* stored;
    int quality;
  };
  // A stored numeric quality is taken even under the third section header with its stray ")". A
  // non-numeric value or an empty store falls back to 70.
  const Case cases[] = {{" \n[JPEG Image Quality Index]\nJPEGquality=55\n", 55},
                        {" \n[JPEG Image Quality Index]\nJPEGquality=40\n", 40},
                        {" \n[JPEG Image Quality Index)]\nJPEGquality=85\n", 85},
                        {" \n[JPEG Image Quality Index]\nJPEGquality=abc\n", 70},
                        {"", 70}};
  for (const Case& c : cases) {
    Store(c.stored);
    // Showing first gives Cancel a snapshot to restore to; the slider is then moved to 99 so that
    // the restore is visible.
    Show();
    Prefs().JPEGquality.SetValue(99);
    Prefs().CancelPrefButton.Push();
    EXPECT_EQ(Prefs().JPEGquality.Value(), c.quality) << c.stored;
    // The number label beside the slider is restored along with it.
    EXPECT_EQ(Prefs().QualityValue.Text(), std::to_string(c.quality)) << c.stored;
  }
}

// Window managers that draw a close box and a minimise box on the window
// all the same: closing is Cancel, and Preferences... brings a minimised
// window back with the snapshot it opened with.
TEST_F(ActivationCancelTest, TheFramesCloseIsCancelAndReshowingKeepsTheSnapshot) {
  Show();
  // Kept to prove that reshowing from the menu does not take a new snapshot.
  const std::string snapshot = Prefs().controlValueList;
  const bool saved = Prefs().RemoveSpace.Value();
  Prefs().RemoveSpace.SetValue(!saved);

  // The window is minimised through Qt directly, as a window manager would do it, outside the
  // program's own controls.
  Prefs().QtWindow()->showMinimized();
  // The main window's "ExtraOptions" handler is the Preferences... menu command; a null return
  // would mean it is not registered.
  const std::function<bool()>* preferences = main->MenuHandler("ExtraOptions");
  ASSERT_NE(preferences, nullptr);
  (*preferences)();
  EXPECT_TRUE(Prefs().Visible());
  EXPECT_FALSE(Prefs().QtWindow()->isMinimized());
  EXPECT_EQ(Prefs().controlValueList, snapshot);
  EXPECT_EQ(Prefs().RemoveSpace.Value(), !saved) << "the change is still there to save or cancel";

  // Qt's close() returns false, so the close is refused and the window is only hidden. It takes
  // the Cancel path, which puts RemoveSpace back and leaves the program running.
  EXPECT_FALSE(Prefs().QtWindow()->close());
  EXPECT_FALSE(Prefs().Visible());
  EXPECT_EQ(Prefs().RemoveSpace.Value(), saved);
  EXPECT_FALSE(GlobalThings::PrefsWindowVisible);
  EXPECT_FALSE(GlobalThings::isQuitting);
  EXPECT_TRUE(main->PrefButton.Enabled());
  EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(ActivationCancelTest, TheWindowsEvents) {
  // Closing the built window makes the next Prefs() call build a fresh one under the scoped date,
  // so its date defaults to 2008-2-29, a leap day.
  PrefsWindow::built().Close();
  {
    Platform::ScopedCurrentDate created(Platform::Date(2008, 3, 1));
    EXPECT_EQ(Date(), "2008-2-29");
  }
  PrefsWindow& prefs = Prefs();
  // With ResetPrefs set, showing and activating leave the window hidden and record month index 4
  // and day index 0.
  prefs.DateMonth.SetListIndex(4);
  GlobalThings::ResetPrefs = true;
  prefs.Show();
  prefs.Event_Activate();
  EXPECT_FALSE(prefs.Visible());
  EXPECT_EQ(prefs.monthIndex, 4);
  EXPECT_EQ(prefs.dayIndex, 0);

  prefs.ExcludedItems.AddRow("a");
  prefs.ExcludedItems.SetSelected(0, true);
  prefs.FileExtensions.SetListIndex(10);
  // A mouse-down on the window's own area clears the selection in both lists.
  prefs.Event_MouseDown(5, 5);
  EXPECT_EQ(prefs.ExcludedItems.SelCount(), 0);
  EXPECT_EQ(prefs.FileExtensions.ListIndex(), -1);

  // The window itself accepts Close, and closing it does not start quitting.
  EXPECT_TRUE(prefs.Close());
  EXPECT_FALSE(GlobalThings::isQuitting);
}

}  // namespace
