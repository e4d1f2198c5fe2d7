/*
 * Turns the Smart Handling date controls' values into popup rows, month lengths, a YYYYMMDD number
 * and display text. DateNumber gives the value a run compares with each file's date.
 * SystemDateForm, DateText and ShownDateText work in sequence: the probe picks the system's order
 * and separator, DateText writes the date in that form, and ShownDateText lets the system reformat
 * the date when it can parse it.
 */
#include "settings/SmartHandlingDate.h"

#include "platform/text/Numbers.h"

#include <array>

namespace SmartHandlingDate {
namespace {

using Platform::DateOrder;

// The order matters: the first one accepted decides.
constexpr std::array<DateForm, 8> kProbeForms = {{
    {"10/30/2004", DateOrder::MonthDayYear, '/'},
    {"30/10/2004", DateOrder::DayMonthYear, '/'},
    {"30-10-2004", DateOrder::DayMonthYear, '-'},
    {"10-30-2004", DateOrder::MonthDayYear, '-'},
    {"2004/10/30", DateOrder::YearMonthDay, '/'},
    {"2004/30/10", DateOrder::YearDayMonth, '/'},
    {"2004-30-10", DateOrder::YearDayMonth, '-'},
    {"2004-10-30", DateOrder::YearMonthDay, '-'},
}};

// Pads to two digits so the parts join into a fixed-width YYYYMMDD; 5 gives "05", 12 gives "12".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string DayRow(int day) { return (day < 10 ? "  " : "") + std::to_string(day); }

int DaysInMonth(int monthIndex, const std::string& yearText) {
  // A row index outside 0 to 11 gets 31, so the platform never sees a month outside 1 to 12.
  if (monthIndex < 0 || monthIndex > 11) return 31;
  return Platform::DaysInMonth(static_cast<int>(Platform::Val(yearText)), monthIndex + 1);
}

Platform::Date Yesterday(const Platform::Date& today) {
  // Copies today and moves the day back by one, leaving the carry on the first of a month to
  // SetDay.
  Platform::Date yesterday(today.Year(), today.Month(), today.Day());
  yesterday.SetDay(today.Day() - 1);
  return yesterday;
}

std::int32_t DateNumber(const std::string& yearText, int month, int day) {
  // Example: "2004", 3, 5 builds "20040305" and gives 20040305, so a later date gives a larger
  // number while the year has four digits.
  return static_cast<std::int32_t>(Platform::Val(yearText + TwoDigits(month) + TwoDigits(day)));
}

std::int32_t DateNumber(const Platform::Date& date) {
  return DateNumber(std::to_string(date.Year()), date.Month(), date.Day());
}

std::optional<DateForm> SystemDateForm() {
  // Each probe uses day 30, which cannot be a month, so a form with month and day swapped cannot
  // also parse strictly; the first probe accepted wins.
  for (const DateForm& form : kProbeForms)
    if (Platform::ParseDateStrictly(form.probe)) return form;
  return std::nullopt;
}

std::string DateText(const DateForm& form, const std::string& yearText, int month, int day) {
  const std::string sep(1, form.separator), m = std::to_string(month), d = std::to_string(day);
  switch (form.order) {
    case DateOrder::DayMonthYear:
      return d + sep + m + sep + yearText;
    case DateOrder::YearMonthDay:
      return yearText + sep + m + sep + d;
    case DateOrder::YearDayMonth:
      return yearText + sep + d + sep + m;
    case DateOrder::MonthDayYear:
      break;
  }
  // MonthDayYear and any other order value end here; for example, "2004", 3, 5 with '/' gives
  // "3/5/2004".
  return m + sep + d + sep + yearText;
}

std::string ShownDateText(const std::string& builtText) {
  const std::optional<Platform::Date> date = Platform::ParseDateStrictly(builtText);
  return date ? date->ShortDate() : builtText;
}

}  // namespace SmartHandlingDate
