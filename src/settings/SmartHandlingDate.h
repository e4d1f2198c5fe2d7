// The calendar rules of the Smart Handling "Since" date, as plain functions
// of the date controls' values and of today's date, so that they can be
// checked on any day without the Preferences window.
//
// The date is chosen with a month popup (row index = month - 1), a day
// popup (row index = day - 1) and a four-digit year field; a run compares
// each file's date with it as the number YYYYMMDD.
#pragma once

#include "platform/text/Date.h"
#include "platform/text/DateParsing.h"

#include <cstdint>
#include <optional>
#include <string>

namespace SmartHandlingDate {

// The day popup's row for a day: "  1" to "  9" (two blanks before the
// digit), then "10" to "31".
std::string DayRow(int day);

// How many days the month of that row index has in the year the year
// field's text names. February follows the Gregorian rule.
int DaysInMonth(int monthIndex, const std::string& yearText);

// The day before `today`: on the first of a month the last day of the
// month before, on 1 January the 31 December of the year before.
Platform::Date Yesterday(const Platform::Date& today);

// The date as the number YYYYMMDD, built as text from the year as it is
// written, the month as two digits and the day as two digits.
std::int32_t DateNumber(const std::string& yearText, int month, int day);
std::int32_t DateNumber(const Platform::Date& date);

// One way of writing a date: its probe is 30 October 2004 written so.
struct DateForm {
  const char* probe;
  Platform::DateOrder order;
  char separator;
};

// The first of the eight probe forms that the system's date parser
// accepts (strictly, in its own order and separator); nothing when it
// accepts none.
std::optional<DateForm> SystemDateForm();

// The date written in `form`: month and day without a leading zero, the
// year as the year field's text.
std::string DateText(const DateForm& form, const std::string& yearText, int month, int day);

// The text shown for a built date: the system's short date of it when the
// system's parser reads it, else the built text itself.
std::string ShownDateText(const std::string& builtText);

}  // namespace SmartHandlingDate
