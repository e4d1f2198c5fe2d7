/*
 * Checks Date's field carrying, day-of-week numbering, conversion between local time and seconds,
 * and text forms, along with ParseDate's rules for each DateOrder, under a fixed zone and time
 * locale. The fixture pins TZ to America/New_York and LC_TIME to "C" in SetUp and puts the
 * process's own values back in TearDown, so every expectation assumes UTC−5, or UTC−4 in summer,
 * and month/day/year forms. ScopedLocaleDateFormat and ScopedCurrentDate replace the locale's date
 * format and the clock for their scope, and scoped current dates nest.
 */
#include "platform/text/Date.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "platform/text/DateParsing.h"
#include "platform/text/LocaleFormats.h"

namespace Platform {
namespace {

// Pins the time zone and the date formats, and gives back the process's own.
class DateTest : public testing::Test {
 protected:
  void SetUp() override {
    // Copied at once, because the pointer getenv returns may be invalidated by the setenv below.
    const char* zone = std::getenv("TZ");
    savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
    // A null locale argument only queries; the result is copied because later setlocale calls may
    // overwrite the returned string.
    savedLocale_ = std::setlocale(LC_TIME, nullptr);
    setenv("TZ", "America/New_York", 1);
    // tzset makes the local-time conversions read the new TZ value.
    tzset();
    std::setlocale(LC_TIME, "C");
  }
  void TearDown() override {
    // TZ is unset again if it was unset before, rather than set to some value, so the process's
    // zone is restored either way.
    if (savedZone_)
      setenv("TZ", savedZone_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    std::setlocale(LC_TIME, savedLocale_.c_str());
  }

 private:
  std::optional<std::string> savedZone_;
  std::string savedLocale_;
};

TEST_F(DateTest, FieldsOutOfRangeCarry) {
  struct Case {
    const char* name;
    Date date;
    const char* expected;
  };
  // Out-of-range fields carry into the next larger one: day 0 of March 2004 is the day before
  // March 1, February 29, since 2004 is a leap year.
  const Case cases[] = {
      {"second 60 is the next minute", Date(2004, 10, 30, 15, 45, 60), "2004-10-30 15:46:00"},
      {"end of year", Date(2004, 12, 31, 23, 59, 60), "2005-01-01 00:00:00"},
      {"day 0 is the last of the month before", Date(2004, 3, 0), "2004-02-29 00:00:00"},
      {"month 13", Date(2004, 13, 1), "2005-01-01 00:00:00"},
      {"month 0", Date(2004, 0, 15), "2003-12-15 00:00:00"},
      {"negative seconds", Date(2004, 1, 1, 0, 0, -1), "2003-12-31 23:59:59"},
      {"February 30", Date(2005, 2, 30), "2005-03-02 00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.SQLDateTime(), c.expected) << c.name;

  Date yesterday(2005, 1, 1, 8, 0, 0);
  // Day 0 of January 2005 carries back to 2004-12-31.
  yesterday.SetDay(yesterday.Day() - 1);
  EXPECT_EQ(yesterday.SQLDate(), "2004-12-31");
  Date leap(2004, 2, 29);
  // February 29 does not exist in 2005, so the day carries to March 1.
  leap.SetYear(2005);
  EXPECT_EQ(leap.SQLDate(), "2005-03-01");
}

TEST_F(DateTest, DayOfWeekCountsFromSunday) {
  // Sunday is 1 and Saturday is 7, so 1970-01-01, a Thursday, is 5.
  EXPECT_EQ(Date(2004, 10, 30).DayOfWeek(), 7);  // a Saturday
  EXPECT_EQ(Date(2004, 10, 31).DayOfWeek(), 1);
  EXPECT_EQ(Date(1970, 1, 1).DayOfWeek(), 5);
  EXPECT_EQ(Date(1600, 3, 1).DayOfWeek(), 4);
}

TEST_F(DateTest, SecondsAreLocalTime) {
  // The epoch falls at 19:00 on the previous day in New York, which is UTC−5 in winter.
  EXPECT_EQ(Date::FromSeconds(0).SQLDateTime(), "1969-12-31 19:00:00");
  // Summer time: four hours behind UTC.
  const Date summer(2004, 7, 1, 12, 0, 0);
  // 12:00 EDT is 16:00 UTC; the 12600 days from 1970 to 2004-07-01 give 1088640000 seconds, plus
  // 57600 for 16 hours.
  EXPECT_EQ(summer.Seconds(), 1088697600);
  EXPECT_EQ(Date::FromSeconds(summer.Seconds()), summer);
  const Date now = Date::Now();
  // The allowance of two seconds absorbs the clock ticking between the two reads.
  EXPECT_LE(std::abs(now.Seconds() - static_cast<std::int64_t>(std::time(nullptr))), 2);
}

TEST_F(DateTest, TextFormsFollowTheLocale) {
  const Date date(2004, 10, 30, 15, 45, 12);
  // The C locale writes the short date as month/day/year.
  EXPECT_EQ(date.ShortDate(), "10/30/2004");
  EXPECT_EQ(date.LongTime(), "15:45:12");
  EXPECT_EQ(date.SQLDate(), "2004-10-30");
  EXPECT_EQ(date.SQLDateTime(), "2004-10-30 15:45:12");
  // Years below 1000 are zero-padded to four digits.
  EXPECT_EQ(Date(987, 1, 2, 3, 4, 5).SQLDateTime(), "0987-01-02 03:04:05");
}

TEST_F(DateTest, ParseDateReadsTheLocalesOrder) {
  // The C locale puts the month first.
  EXPECT_EQ(SystemDateOrder(), DateOrder::MonthDayYear);
  EXPECT_EQ(ParseDate("10/30/2004"), Date(2004, 10, 30));
  // The short text reads back as the same day.
  const Date day(2004, 11, 15);
  EXPECT_EQ(ParseDate(day.ShortDate()), day);
}

TEST_F(DateTest, ParseDateAcceptsOnlyRealDates) {
  struct Case {
    std::string text;
    DateOrder order;
    std::optional<Date> date;
  };
  const auto MDY = DateOrder::MonthDayYear, DMY = DateOrder::DayMonthYear, YMD = DateOrder::YearMonthDay,
             YDM = DateOrder::YearDayMonth;
  // Refused are days that do not exist (2/29/2005, 4/31), months out of range, mixed separators,
  // trailing text, years of three or five digits, and three-digit months; surrounding spaces are
  // accepted, and two-digit years map 04 to 2004 and 75 to 1975.
  const Case cases[] = {
      {"10/30/2004", MDY, Date(2004, 10, 30)},
      {"30/10/2004", MDY, std::nullopt},
      {"30/10/2004", DMY, Date(2004, 10, 30)},
      {"30-10-2004", DMY, Date(2004, 10, 30)},
      {"30.10.2004", DMY, Date(2004, 10, 30)},
      {"2004/10/30", YMD, Date(2004, 10, 30)},
      {"2004-30-10", YDM, Date(2004, 10, 30)},
      {"10/30/2004", YMD, std::nullopt},
      {" 1/2/04 ", MDY, Date(2004, 1, 2)},
      {"1/2/75", MDY, Date(1975, 1, 2)},
      {"2/29/2004", MDY, Date(2004, 2, 29)},
      {"2/29/2005", MDY, std::nullopt},
      {"4/31/2004", MDY, std::nullopt},
      {"13/1/2004", MDY, std::nullopt},
      {"0/1/2004", MDY, std::nullopt},
      {"10/30-2004", MDY, std::nullopt},
      {"10/30/2004x", MDY, std::nullopt},
      {"10/30/204", MDY, std::nullopt},
      {"10/30/20045", MDY, std::nullopt},
      {"010/30/2004", MDY, std::nullopt},
      {"10/30", MDY, std::nullopt},
      {"", MDY, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDate(c.text, c.order), c.date) << '"' << c.text << '"';
}

// The order in which the settings try their eight probe texts finds the
// system's order: the first text accepted tells it.
TEST_F(DateTest, TheFirstAcceptedProbeTellsTheOrder) {
  // For DayMonthYear, the first probe has month 30 and fails, so the second is the first to pass;
  // YearDayMonth likewise refuses 2004/10/30 and accepts 2004/30/10.
  const char* probes[] = {"10/30/2004", "30/10/2004", "30-10-2004", "10-30-2004",
                          "2004/10/30", "2004/30/10", "2004-30-10", "2004-10-30"};
  const auto firstAccepted = [&](DateOrder order) {
    // The answer is the 1-based position of the first accepted probe, or 0 if none is accepted.
    for (int i = 0; i < 8; ++i)
      if (ParseDate(probes[i], order)) return i + 1;
    return 0;
  };
  EXPECT_EQ(firstAccepted(DateOrder::MonthDayYear), 1);
  EXPECT_EQ(firstAccepted(DateOrder::DayMonthYear), 2);
  EXPECT_EQ(firstAccepted(DateOrder::YearMonthDay), 5);
  EXPECT_EQ(firstAccepted(DateOrder::YearDayMonth), 6);
}

// Strictly, only the locale's own separator is read, so that of the probe
// texts that differ in their separator alone only the locale's form passes.
TEST_F(DateTest, StrictParsingTakesOnlyTheLocalesForm) {
  struct Case {
    const char* format;
    DateOrder order;
    char separator;
    const char* accepted;
    const char* refused;
    const char* shortDate;
  };
  const Case cases[] = {
      {"%m/%d/%y", DateOrder::MonthDayYear, '/', "10/30/2004", "10-30-2004", "10/30/2004"},
      {"%d/%m/%Y", DateOrder::DayMonthYear, '/', "30/10/2004", "30-10-2004", "30/10/2004"},
      {"%d.%m.%y", DateOrder::DayMonthYear, '.', "30.10.2004", "30/10/2004", "30.10.2004"},
      {"%F", DateOrder::YearMonthDay, '-', "2004-10-30", "2004/10/30", "2004-10-30"},
  };
  for (const Case& c : cases) {
    // Overrides the locale's date format for this iteration only, so order, separator and short
    // date are all derived from c.format.
    ScopedLocaleDateFormat locale(c.format);
    EXPECT_EQ(SystemDateOrder(), c.order) << c.format;
    EXPECT_EQ(SystemDateSeparator(), c.separator) << c.format;
    EXPECT_EQ(ParseDateStrictly(c.accepted), Date(2004, 10, 30)) << c.format;
    EXPECT_EQ(ParseDateStrictly(c.refused), std::nullopt) << c.format;
    // Lenient ParseDate accepts any of the separators, so the form that strict parsing refused
    // still parses.
    EXPECT_TRUE(ParseDate(c.refused).has_value()) << c.format;
    EXPECT_EQ(Date(2004, 10, 30).ShortDate(), c.shortDate) << c.format;
  }
  // Once every scoped format has ended, the C locale's '/' is back.
  EXPECT_EQ(SystemDateSeparator(), '/');
}

TEST_F(DateTest, AScopedCurrentDateStandsInForTheClock) {
  {
    // Date::Now answers the scoped date; the inner scope wins while it lives, and the outer one
    // returns after it.
    ScopedCurrentDate firstOfMarch(Date(2024, 3, 1, 9, 30, 0));
    EXPECT_EQ(Date::Now().SQLDateTime(), "2024-03-01 09:30:00");
    {
      ScopedCurrentDate newYear(Date(2025, 1, 1));
      EXPECT_EQ(Date::Now().SQLDate(), "2025-01-01");
    }
    EXPECT_EQ(Date::Now().SQLDate(), "2024-03-01");
  }
  // Outside every scope, Now follows the real clock again.
  EXPECT_LE(std::abs(Date::Now().Seconds() - static_cast<std::int64_t>(std::time(nullptr))), 2);
}

TEST_F(DateTest, DaysInMonthFollowsTheGregorianRule) {
  // Every fourth year is a leap year, except centuries not divisible by 400: 2000 has 29 days in
  // February and 1900 has 28.
  EXPECT_EQ(DaysInMonth(2004, 2), 29);
  EXPECT_EQ(DaysInMonth(1988, 2), 29);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2005, 2), 28);
  EXPECT_EQ(DaysInMonth(2004, 4), 30);
  EXPECT_EQ(DaysInMonth(2004, 12), 31);
}

}  // namespace
}  // namespace Platform
