// The Smart Handling date: the month and day popups and the year field of
// the Smart Handling tab, kept consistent with each other, the calendar and
// the present, and turned into the forms the rest of the program reads
// (GlobalThings::DateCheck, RealDateField, the Since mode label).
//
// The handlers call one another through the controls' change events without
// guards: each call recomputes everything from the controls, so the last one
// decides and none loops (a year set to the current year passes the year
// rule; a date reset to yesterday is not in the future).
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "platform/text/Numbers.h"
#include "settings/SmartHandlingDate.h"

#include <optional>
#include <string>

// Day 1 is selected first: every month has it, so the popup never passes
// through a state without a day, which its change event would parse as day
// 0. The number of rows is then taken from the controls as that event left
// them.
void PrefsWindow::AdjustDaysInMonth() {
  DateDay.SetListIndex(0);
  const int days = SmartHandlingDate::DaysInMonth(DateMonth.ListIndex(), DateYear.Text());
  while (DateDay.ListCount() > days) DateDay.RemoveRow(DateDay.ListCount() - 1);
  while (DateDay.ListCount() < days) DateDay.AddRow(SmartHandlingDate::DayRow(DateDay.ListCount() + 1));
}

void PrefsWindow::DateMonth_Change() {
  AdjustDaysInMonth();
  ParseTheDate();
}

void PrefsWindow::DateDay_Change() { ParseTheDate(); }

// The year rule: a whole year that lies in the future is refused.
void PrefsWindow::DateYear_TextChange() {
  if (DateYear.Text().size() != 4) return;
  dat = Platform::Date::Now();
  if (Platform::Val(DateYear.Text()) > dat.Year()) {
    const std::string year = std::to_string(dat.Year());
    MessageModule::Message("There is no point in entering a future year for Smart Handling.",
                           "The year will be reset to " + year + ".", "", 0);
    DateYear.SetText(year);
  }
  AdjustDaysInMonth();
  ParseTheDate();
}

// A year left unfinished becomes the current year.
void PrefsWindow::DateYear_MouseExit() {
  dat = Platform::Date::Now();
  if (DateYear.Text().size() != 4) DateYear.SetText(std::to_string(dat.Year()));
}

void PrefsWindow::ParseTheDate() {
  dat = Platform::Date::Now();
  if (DateYear.Text().size() != 4) DateYear.SetText(std::to_string(dat.Year()));

  const std::string year = DateYear.Text();
  const int month = DateMonth.ListIndex() + 1, day = DateDay.ListIndex() + 1;
  if (const std::optional<SmartHandlingDate::DateForm> form = SmartHandlingDate::SystemDateForm())
    definedDate = SmartHandlingDate::DateText(*form, year, month, day);
  const std::string shown = SmartHandlingDate::ShownDateText(definedDate);
  if (DateDefined.Value()) MainWindow::instance().SmartModeDisplay.SetText("Since " + shown);
  RealDateField.SetText(shown);
  GlobalThings::DateCheck = SmartHandlingDate::DateNumber(year, month, day);

  if (SmartHandlingDate::DateNumber(dat) < GlobalThings::DateCheck && !dateWarning) WarnOfFutureDate();
}

void PrefsWindow::WarnOfFutureDate() {
  dateWarning = true;
  MessageModule::Message("There is no point in setting a future date for Smart Handling.",
                         "This warning will only be given once during this session.", "OK", 0);
  SmartHandlingDefaults();
  DateDefined.SetValue(true);
}

// Year first, then month, then day: a change of the year or the month
// refills the day popup and selects its first row.
void PrefsWindow::SetDateControls(const Platform::Date& date) {
  DateYear.SetText(std::to_string(date.Year()));
  DateMonth.SetListIndex(date.Month() - 1);
  DateDay.SetListIndex(date.Day() - 1);
}

void PrefsWindow::SmartHandlingDefaults() {
  const Platform::Date today = Platform::Date::Now();
  DateDefined.SetValue(false);
  DateToday.SetValue(false);
  DateTime.SetValue(true);
  FileSize.SetValue(false);
  SetDateControls(SmartHandlingDate::Yesterday(today));
  ParseTheDate();
}
