/*
 * Reads three-number dates in the order and with the separator of the locale's date format.
 * SystemDateOrder and SystemDateSeparator inspect the format that LocaleDateFormat returns, whose
 * year has already been made %Y. Parse walks the three parts in that order, checks the separators,
 * widens short years and checks the calendar. ParseDate accepts any of the three separators, while
 * ParseDateStrictly accepts only the locale's own.
 */
#include "platform/text/DateParsing.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/text/LocaleFormats.h"
#include "platform/text/Strings.h"

namespace Platform {
namespace {

enum class Part { Year, Month, Day };

// Maps an order to the sequence Parse reads. MonthDayYear, and any order not listed, falls through
// to month, day, year.
std::array<Part, 3> PartsOf(DateOrder order) {
  switch (order) {
    case DateOrder::DayMonthYear:
      return {Part::Day, Part::Month, Part::Year};
    case DateOrder::YearMonthDay:
      return {Part::Year, Part::Month, Part::Day};
    case DateOrder::YearDayMonth:
      return {Part::Year, Part::Day, Part::Month};
    case DateOrder::MonthDayYear:
      break;
  }
  return {Part::Month, Part::Day, Part::Year};
}

// Reads 1 to 4 digits at `at`; false when there are none or more.
bool ReadNumber(std::string_view text, std::size_t& at, int& value, std::size_t& digits) {
  value = 0;
  digits = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    // A fifth digit fails the whole number instead of ending it, so "20045" is refused rather than
    // read as 2004 followed by "5".
    if (++digits > 4) return false;
    value = value * 10 + (text[at++] - '0');
  }
  return digits > 0;
}

bool IsDateSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

// `required` is the one separator accepted, or 0 for any date separator.
std::optional<Date> Parse(std::string_view text, DateOrder order, char required) {
  const std::string trimmed = Trim(text);
  std::size_t at = 0;
  int year = 0, month = 0, day = 0;
  std::size_t yearDigits = 0;
  char separator = 0;
  const std::array<Part, 3> parts = PartsOf(order);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      if (at >= trimmed.size() || !IsDateSeparator(trimmed[at])) return std::nullopt;
      // The first separator read fixes the one the second must match, so "10/30-2004" is refused.
      if (separator != 0 && trimmed[at] != separator) return std::nullopt;
      if (required != 0 && trimmed[at] != required) return std::nullopt;
      separator = trimmed[at++];
    }
    int value = 0;
    std::size_t digits = 0;
    if (!ReadNumber(trimmed, at, value, digits)) return std::nullopt;
    if (parts[i] == Part::Year) {
      year = value;
      yearDigits = digits;
    } else if (digits > 2) {
      return std::nullopt;
    } else {
      (parts[i] == Part::Month ? month : day) = value;
    }
  }
  // Anything left after the third number is refused, and so is a year of exactly three digits.
  if (at != trimmed.size() || yearDigits == 3) return std::nullopt;
  // A year of one or two digits is widened: 5 becomes 2005, 69 becomes 2069 and 70 becomes 1970. A
  // four-digit year stays as typed.
  if (yearDigits <= 2) year += year < 70 ? 2000 : 1900;
  // The day is checked against the month's length in the widened year, so 29 February passes only
  // in a leap year.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return Date(year, month, day);
}

}  // namespace

DateOrder SystemDateOrder() {
  const std::string format = LocaleDateFormat();
  const auto position = [&](std::string_view a, std::string_view b) {
    const std::int64_t first = InStrB(format, a), second = InStrB(format, b);
    // Returns the earlier of the two spellings that occur. InStrB gives 1-based positions and 0
    // for none, so a 0 means that spelling is absent.
    return first == 0 ? second : second == 0 ? first : std::min(first, second);
  };
  const std::int64_t year = InStrB(format, "%Y"), month = position("%m", "%b"), day = position("%d", "%e");
  // If any part is missing from the format, the default order is used.
  if (year == 0 || month == 0 || day == 0) return DateOrder::MonthDayYear;
  if (year < month && year < day) return month < day ? DateOrder::YearMonthDay : DateOrder::YearDayMonth;
  // For "%d.%m.%Y" the day is at 1, the month at 4 and the year at 7, so the year is not first and
  // day before month gives DayMonthYear.
  return day < month ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

char SystemDateSeparator() {
  const std::string format = LocaleDateFormat();
  // Returns the first '/', '-' or '.' found outside a conversion. For "%Y-%m-%d" that is '-'.
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] == '%')
      ++at;  // a conversion's letter is never a separator
    else if (IsDateSeparator(format[at]))
      return format[at];
  }
  return '/';
}

std::optional<Date> ParseDate(std::string_view text, DateOrder order) { return Parse(text, order, 0); }

std::optional<Date> ParseDate(std::string_view text) { return ParseDate(text, SystemDateOrder()); }

std::optional<Date> ParseDateStrictly(std::string_view text) {
  return Parse(text, SystemDateOrder(), SystemDateSeparator());
}

}  // namespace Platform
