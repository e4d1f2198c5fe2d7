/*
 * Tests the date helpers behind Smart Handling. They cover the days of a month from a zero-based
 * month index and a year given as text, the padded rows of the day list, the day before a date,
 * and a yyyymmdd number. They also cover the date text built in the order of the system's short
 * date format. A locale format set for the scope of a test decides whether SystemDateForm finds a
 * form; when it does, DateText writes the date in that order, and when it does not, the date is
 * shown as built.
 */
#include "settings/SmartHandlingDate.h"

#include <gtest/gtest.h>

#include "platform/text/LocaleFormats.h"

namespace SmartHandlingDate {
namespace {

TEST(SmartHandlingDate, DaysInMonthFollowTheCalendar) {
  struct Case {
    int monthIndex;
    const char* year;
    int days;
  };
  // monthIndex 1 is February, 3 April and 10 November, while -1 (no month chosen) gives 31.
  // February follows the full leap-year rule, so 1900 has 28 days and 2000 has 29.
  const Case cases[] = {
      {1, "2004", 29},  {1, "1988", 29},  // a leap year outside 1992 to 2032 too
      {1, "2005", 28},  {1, "1900", 28}, {1, "2000", 29},  {1, "2036", 29},  {3, "2004", 30},
      {10, "2005", 30}, {0, "2005", 31}, {11, "2005", 31}, {-1, "2005", 31},  // no month chosen
  };
  for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.monthIndex, c.year), c.days) << c.monthIndex << " " << c.year;
}

// Days below 10 get two leading blanks, so "  1" is three characters while "10" is two.
TEST(SmartHandlingDate, DayRowsHaveTwoBlanksBeforeOneDigit) {
  EXPECT_EQ(DayRow(1), "  1");
  EXPECT_EQ(DayRow(9), "  9");
  EXPECT_EQ(DayRow(10), "10");
  EXPECT_EQ(DayRow(31), "31");
}

// The time of day is dropped: 10:00 on 1 March 2024 gives 29 February 2024 at midnight.
TEST(SmartHandlingDate, YesterdayCrossesMonthsAndYears) {
  EXPECT_EQ(Yesterday(Platform::Date(2024, 3, 1, 10, 0, 0)), Platform::Date(2024, 2, 29));
  EXPECT_EQ(Yesterday(Platform::Date(2023, 3, 1)), Platform::Date(2023, 2, 28));
  EXPECT_EQ(Yesterday(Platform::Date(2025, 1, 1)), Platform::Date(2024, 12, 31));
  EXPECT_EQ(Yesterday(Platform::Date(2004, 11, 16)), Platform::Date(2004, 11, 15));
}

// The number is year times 10000, plus month times 100, plus day: 2004, 1, 5 gives 20040105.
TEST(SmartHandlingDate, DateNumberPadsMonthAndDay) {
  EXPECT_EQ(DateNumber("2004", 11, 15), 20041115);
  EXPECT_EQ(DateNumber("2004", 1, 5), 20040105);
  EXPECT_EQ(DateNumber(Platform::Date(2024, 2, 29)), 20240229);
}

// The form the system's settings write decides how the built date reads;
// the shown text is the system's short date of it.
TEST(SmartHandlingDate, TheSystemsDateFormBuildsTheDate) {
  struct Case {
    const char* localeFormat;
    const char* probe;
    const char* built;
    const char* shown;
  };
  // Each row gives the locale format, the probe text SystemDateForm reports for it, and 15
  // November 2004 as built and as shown in that order. For example, "%d/%m/%Y" gives "15/11/2004".
  const Case cases[] = {
      {"%m/%d/%y", "10/30/2004", "11/15/2004", "11/15/2004"}, {"%d/%m/%Y", "30/10/2004", "15/11/2004", "15/11/2004"},
      {"%d-%m-%Y", "30-10-2004", "15-11-2004", "15-11-2004"}, {"%Y-%m-%d", "2004-10-30", "2004-11-15", "2004-11-15"},
      {"%Y/%m/%d", "2004/10/30", "2004/11/15", "2004/11/15"}, {"%Y/%d/%m", "2004/30/10", "2004/15/11", "2004/15/11"},
  };
  for (const Case& c : cases) {
    Platform::ScopedLocaleDateFormat locale(c.localeFormat);
    const std::optional<DateForm> form = SystemDateForm();
    ASSERT_TRUE(form.has_value()) << c.localeFormat;
    EXPECT_STREQ(form->probe, c.probe);
    const std::string built = DateText(*form, "2004", 11, 15);
    EXPECT_EQ(built, c.built);
    EXPECT_EQ(ShownDateText(built), c.shown);
  }
}

TEST(SmartHandlingDate, ADateTheSystemCannotReadIsShownAsBuilt) {
  // SystemDateForm recognises no form for a dotted format. A date built in another order is then
  // shown exactly as built, and an empty text stays empty.
  Platform::ScopedLocaleDateFormat locale("%d.%m.%Y");
  EXPECT_FALSE(SystemDateForm().has_value());
  EXPECT_EQ(ShownDateText(""), "");
  EXPECT_EQ(ShownDateText("15/11/2004"), "15/11/2004");
}

}  // namespace
}  // namespace SmartHandlingDate
