#pragma once

// The framework's Date: a moment in local time held as its calendar fields.
//
// Setting a field outside its range carries into the others, as the
// framework does: second 60 is the next minute's second 0, day 0 is the
// last day of the month before, so "yesterday" is Day - 1.
// Text forms (what a Linux user's settings give):
//   ShortDate   the locale's date format (LC_TIME, strftime "%x"), always
//               with a four-digit year: "10/30/2004" in the C and en_US locales;
//   LongTime    the locale's time format (strftime "%X"): "15:45:12" in the C
//               locale, "03:45:12 PM" in en_US;
//   SQLDate     "2004-10-30";  SQLDateTime  "2004-10-30 15:45:12".

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

class Date {
 public:
  // The current date and time (or the one a ScopedCurrentDate gives).
  static Date Now();
  // The local date and time of a moment given in seconds since 1970-01-01 UTC.
  static Date FromSeconds(std::int64_t seconds);

  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }
  // 1 for Sunday to 7 for Saturday.
  int DayOfWeek() const;

  void SetYear(int year);
  void SetMonth(int month);
  void SetDay(int day);
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);

  // The moment in seconds since 1970-01-01 UTC. A local time that a clock
  // change skips or repeats is taken as the time zone library takes it.
  std::int64_t Seconds() const;

  std::string ShortDate() const;
  std::string LongTime() const;
  std::string SQLDate() const;
  std::string SQLDateTime() const;

  bool operator==(const Date&) const = default;

 private:
  void Normalize(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour, std::int64_t minute,
                 std::int64_t second);

  int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
};

// The number of days of a month (1 to 12) of the Gregorian calendar.
int DaysInMonth(int year, int month);

// For tests: Date::Now answers `now` while this exists, so a test can stand
// on any day of the calendar.
class ScopedCurrentDate {
 public:
  explicit ScopedCurrentDate(const Date& now);
  ~ScopedCurrentDate();
  ScopedCurrentDate(const ScopedCurrentDate&) = delete;
  ScopedCurrentDate& operator=(const ScopedCurrentDate&) = delete;

 private:
  std::optional<Date> previous_;
};

}  // namespace Platform
