#pragma once

// Reading a date typed or shown in the user's settings.
//
// A date text is three numbers in the order of the locale's date format
// (LC_TIME), separated twice by the same one of "/", "-" or "." (whatever the
// locale itself writes, since users type all three), with blanks allowed
// around the whole. The year has four digits, or one or two that stand for
// 1970-2069. The month and day must exist in the calendar. Nothing else is
// accepted, so "30/10/2004" is refused where months come first.

#include <optional>
#include <string_view>

#include "platform/text/Date.h"

namespace Platform {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay, YearDayMonth };

// The order of the locale's date format; month, day, year when it has none.
DateOrder SystemDateOrder();

// The character between the numbers of the locale's date format; "/" when
// it has none.
char SystemDateSeparator();

std::optional<Date> ParseDate(std::string_view text, DateOrder order);
std::optional<Date> ParseDate(std::string_view text);

// Accepts only the locale's own form: its order and its separator. Texts
// that differ only in their separator tell the locale's form apart.
std::optional<Date> ParseDateStrictly(std::string_view text);

}  // namespace Platform
