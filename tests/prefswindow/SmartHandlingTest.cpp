// The Smart Handling tab: the mode radio buttons mirrored on the main
// window, and the date controls, on a fixed day of the calendar (1 March
// 2024) and with the date written month first unless a test says otherwise.
#include "PrefsWindowFixture.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/text/Date.h"
#include "platform/text/LocaleFormats.h"

#include <string>

namespace {

// Messages matches dialog texts exactly, so these strings must equal the window's own wording.
constexpr const char* kFutureYear = "There is no point in entering a future year for Smart Handling.";
constexpr const char* kFutureDate = "There is no point in setting a future date for Smart Handling.";

// Works on the Preferences window and the main window together, because the Smart Handling mode is
// mirrored onto the main window.
class SmartHandlingTest : public PrefsWindowFixture {
 protected:
  void SetUp() override {
    PrefsWindowFixture::SetUp();
    prefs = &PrefsWindow::instance();
    main = &MainWindow::instance();
  }

  // Closes the main window, if one was built, before the base teardown.
  void TearDown() override {
    if (MainWindow::exists()) MainWindow::built().Close();
    PrefsWindowFixture::TearDown();
  }

  // Year first, then month, then day, as the program sets a whole date.
  void ChooseDate(const std::string& year, int month, int day) {
    // The year goes first because changing the year rebuilds the day list and resets the day.
    // Month and day are zero-based list indexes, so ChooseDate("2005", 1, 31) selects index 0 and
    // index 30.
    prefs->DateYear.SetText(year);
    prefs->DateMonth.SetListIndex(month - 1);
    prefs->DateDay.SetListIndex(day - 1);
  }

  // Counts the dialog requests whose message equals the given text, compared by content.
  int Messages(const char* message) const {
    int count = 0;
    for (const Platform::DialogRequest& request : dialogs.Requests()) count += request.message == message;
    return count;
  }

  // Dates are pinned to 1 March 2024 and written month first, so the expected labels such as
  // "11/15/2004" stay fixed.
  Platform::ScopedCurrentDate today{Platform::Date(2024, 3, 1, 9, 0, 0)};
  Platform::ScopedLocaleDateFormat monthFirst{"%m/%d/%Y"};
  Platform::ScopedDialogResponder dialogs;
  PrefsWindow* prefs = nullptr;
  MainWindow* main = nullptr;
};

// February gets 29 days when the year divides by 4, except centuries not divisible by 400. So 1900
// gets 28 and 2000 gets 29. Each year change sets the day back to the first row.
TEST_F(SmartHandlingTest, TheDayPopupHasTheDaysOfTheChosenMonth) {
  struct Case {
    const char* year;
    int days;
  };
  const Case cases[] = {{"2004", 29}, {"1988", 29}, {"2005", 28}, {"1900", 28}, {"2000", 29}};
  prefs->DateMonth.SetListIndex(1);
  for (const Case& c : cases) {
    prefs->DateYear.SetText(c.year);
    EXPECT_EQ(prefs->DateDay.ListCount(), c.days) << c.year;
    EXPECT_EQ(prefs->DateDay.List(c.days - 1), std::to_string(c.days)) << c.year;
    EXPECT_EQ(prefs->DateDay.ListIndex(), 0) << c.year;
  }

  // Changing the month from January to April rebuilds the list with 30 days and moves the day back
  // to "  1", which is padded with two spaces.
  ChooseDate("2005", 1, 31);
  prefs->DateMonth.SetListIndex(3);  // April
  EXPECT_EQ(prefs->DateDay.ListCount(), 30);
  EXPECT_EQ(prefs->DateDay.Text(), "  1");

  // Any year change resets the day, even from one leap year to another. So 29 Feb 2004 becomes 1
  // Feb 2008, which is stored as 20080201 in yyyymmdd form.
  ChooseDate("2004", 2, 29);
  EXPECT_EQ(prefs->DateDay.Text(), "29");
  prefs->DateYear.SetText("2008");
  EXPECT_EQ(prefs->DateDay.Text(), "  1");
  EXPECT_EQ(GlobalThings::DateCheck, 20080201);
}

// The incomplete year "19" changes nothing while typing: the day stays at index 14 (the 15th) and
// DateCheck keeps 20041115. Only when the pointer leaves is "19" replaced by the current year
// 2024, the day reset to 1, and DateCheck set to 20241101, all without a dialog.
TEST_F(SmartHandlingTest, AnUnfinishedYearBecomesTheCurrentYearWhenThePointerLeaves) {
  Platform::ScopedCurrentDate december(Platform::Date(2024, 12, 1));
  ChooseDate("2004", 11, 15);
  prefs->DateYear.SetText("19");
  EXPECT_EQ(prefs->DateDay.ListIndex(), 14);
  EXPECT_EQ(GlobalThings::DateCheck, 20041115);

  prefs->DateYear.MouseExit();
  EXPECT_EQ(prefs->DateYear.Text(), "2024");
  EXPECT_EQ(prefs->DateDay.Text(), "  1");
  EXPECT_EQ(GlobalThings::DateCheck, 20241101);
  EXPECT_TRUE(dialogs.Requests().empty());
}

// A year after the pinned 2024 is refused with a note dialog that names the reset year. The chosen
// 1 January is kept, which gives 20240101.
TEST_F(SmartHandlingTest, AFutureYearGivesItsMessageAndTheCurrentYear) {
  ChooseDate("2004", 1, 1);
  prefs->DateYear.SetText("2031");
  EXPECT_EQ(prefs->DateYear.Text(), "2024");
  ASSERT_EQ(Messages(kFutureYear), 1);
  EXPECT_EQ(dialogs.Requests().front().explanation, "The year will be reset to 2024.");
  EXPECT_EQ(dialogs.Requests().front().icon, Platform::DialogIcon::Note);
  EXPECT_EQ(GlobalThings::DateCheck, 20240101);
}

// For each case DateCheck is zeroed first, so the final check shows that ParseTheDate set it
// again. The field, the main window label and definedDate all follow the locale's order.
TEST_F(SmartHandlingTest, TheDateIsWrittenInTheSystemsOrder) {
  struct Case {
    const char* localeFormat;
    const char* definedDate;
  };
  const Case cases[] = {{"%m/%d/%Y", "11/15/2004"}, {"%d/%m/%Y", "15/11/2004"}, {"%Y-%m-%d", "2004-11-15"}};
  prefs->DateDefined.SetValue(true);
  for (const Case& c : cases) {
    Platform::ScopedLocaleDateFormat locale(c.localeFormat);
    GlobalThings::DateCheck = 0;
    ChooseDate("2004", 11, 15);
    prefs->ParseTheDate();
    EXPECT_EQ(prefs->definedDate, c.definedDate);
    EXPECT_EQ(prefs->RealDateField.Text(), c.definedDate);
    EXPECT_EQ(main->SmartModeDisplay.Text(), std::string("Since ") + c.definedDate);
    EXPECT_EQ(GlobalThings::DateCheck, 20041115);
  }
}

// The reset after the warning is the Smart Handling tab's alone, whatever
// tab is showing.
TEST_F(SmartHandlingTest, AFutureDayIsWarnedAboutOnceThenAccepted) {
  // Choosing 10 March 2024 when today is 1 March gives one warning and moves the date back to 29
  // February 2024, the last day of the month before. The mode, the RemoveSpace box and the tab are
  // left as they were.
  prefs->TabPanel1.SetValue(1);
  prefs->RemoveSpace.SetValue(false);
  prefs->DateDefined.SetValue(true);
  ChooseDate("2024", 3, 10);

  EXPECT_EQ(Messages(kFutureDate), 1);
  EXPECT_EQ(dialogs.Requests().back().explanation, "This warning will only be given once during this session.");
  EXPECT_TRUE(prefs->dateWarning);
  EXPECT_TRUE(prefs->DateDefined.Value());
  EXPECT_FALSE(prefs->DateTime.Value());
  EXPECT_TRUE(prefs->DateDay.Enabled());
  EXPECT_EQ(prefs->DateYear.Text(), "2024");
  EXPECT_EQ(prefs->DateMonth.ListIndex(), 1);
  EXPECT_EQ(prefs->DateDay.Text(), "29");
  EXPECT_EQ(prefs->DateDay.ListCount(), 29);
  EXPECT_EQ(GlobalThings::DateCheck, 20240229);
  EXPECT_EQ(main->SmartModeDisplay.Text(), "Since 02/29/2024");
  EXPECT_FALSE(prefs->RemoveSpace.Value());
  EXPECT_EQ(prefs->TabPanel1.Value(), 1);

  // After the one warning, dateWarning stays set, and a later future date is accepted silently.
  ChooseDate("2024", 12, 24);
  EXPECT_EQ(Messages(kFutureDate), 1);
  EXPECT_EQ(GlobalThings::DateCheck, 20241224);
  EXPECT_EQ(main->SmartModeDisplay.Text(), "Since 12/24/2024");
}

// On 1 January 2025 the defaults switch to Date + Time, clear File Size, and choose 31 December
// 2024. That is month index 11 and the day before today.
TEST_F(SmartHandlingTest, TheDefaultsOnNewYearsDayChooseTheLastDayOfTheYearBefore) {
  Platform::ScopedCurrentDate newYear(Platform::Date(2025, 1, 1));
  prefs->FileSize.SetValue(true);
  prefs->SmartHandlingDefaults();
  EXPECT_TRUE(prefs->DateTime.Value());
  EXPECT_FALSE(prefs->FileSize.Value());
  EXPECT_EQ(prefs->DateYear.Text(), "2024");
  EXPECT_EQ(prefs->DateMonth.ListIndex(), 11);
  EXPECT_EQ(prefs->DateDay.Text(), "31");
  EXPECT_EQ(GlobalThings::DateCheck, 20241231);
  EXPECT_EQ(main->SmartModeDisplay.Text(), "Date + Time");
}

// With Smart Handling off on the main window, choosing Today changes only the mode label. The hint
// stays, the Since button stays hidden, and the month popup is disabled.
TEST_F(SmartHandlingTest, TheModeIsMirroredOnTheMainWindow) {
  ChooseDate("2004", 11, 15);
  main->Hints.SetText("drop here");
  main->SmartHandlingOn.SetValue(false);
  prefs->DateToday.SetValue(true);
  EXPECT_EQ(main->SmartModeDisplay.Text(), "Today");
  EXPECT_EQ(main->Hints.Text(), "drop here");
  EXPECT_FALSE(main->SinceButton.Visible());
  EXPECT_FALSE(prefs->DateMonth.Enabled());

  // With Smart Handling on, the Since mode enables all three date controls, shows the Since button
  // and writes a hint that names the mode.
  main->SmartHandlingOn.SetValue(true);
  prefs->DateDefined.SetValue(true);
  EXPECT_FALSE(prefs->DateToday.Value());
  for (const Platform::Control* control :
       std::initializer_list<const Platform::Control*>{&prefs->DateYear, &prefs->DateMonth, &prefs->DateDay})
    EXPECT_TRUE(control->Enabled()) << control->Name();
  EXPECT_TRUE(main->SinceButton.Visible());
  EXPECT_EQ(main->SmartModeDisplay.Text(), "Since 11/15/2004");
  EXPECT_EQ(main->Hints.Text(),
            "You have chosen to only handle modified files. To change the mode 'Since <date>' you may go to the Smart "
            "Handling tab in Preferences or click on 'Since <date>' at left below.");

  // File Size unchecks Since and disables the date controls, but DateCheck and the date field keep
  // the last parsed date.
  prefs->FileSize.SetValue(true);
  EXPECT_FALSE(prefs->DateDefined.Value());
  EXPECT_FALSE(prefs->DateDay.Enabled());
  EXPECT_FALSE(main->SinceButton.Visible());
  EXPECT_EQ(main->SmartModeDisplay.Text(), "File Size");
  EXPECT_EQ(main->Hints.Text(),
            "You have chosen to only handle modified files. To change the mode 'File Size' you may go to the Smart "
            "Handling tab in Preferences or click on 'File Size' at left below.");
  EXPECT_EQ(GlobalThings::DateCheck, 20041115);
  EXPECT_EQ(prefs->RealDateField.Text(), "11/15/2004");

  // A parse in another mode updates the date but not the label.
  prefs->DateYear.SetText("2003");
  // The year change resets the day, so the parsed date becomes 1 November 2003.
  EXPECT_EQ(prefs->RealDateField.Text(), "11/01/2003");
  EXPECT_EQ(GlobalThings::DateCheck, 20031101);
  EXPECT_EQ(main->SmartModeDisplay.Text(), "File Size");

  prefs->DateTime.SetValue(true);
  EXPECT_EQ(main->SmartModeDisplay.Text(), "Date + Time");
  EXPECT_EQ(main->Hints.Text(),
            "You have chosen to only handle modified files. To change the mode 'Date + Time' you may go to the Smart "
            "Handling tab in Preferences or click on 'Date + Time' at left below.");
}

}  // namespace
