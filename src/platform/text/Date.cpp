/*
 * Keeps a date as calendar fields that every constructor and setter passes through Normalize,
 * which turns them into days since 1970-01-01 and back, so values out of range roll into the next
 * unit. Conversions to and from seconds use the C library in local time, and tests can pin Now
 * with ScopedCurrentDate.
 */
#include "platform/text/Date.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/text/LocaleFormats.h"

namespace Platform {
namespace {

std::optional<Date> injectedNow;

// Rounds toward minus infinity, unlike /: FloorDiv(-1, 12) is -1 where -1 / 12 is 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
  // Counts years from March, so January and February belong to the year before and the leap day
  // ends the year.
  year -= month <= 2;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era is 400 years of 146097 days; 719468 moves day 0 from 0000-03-01 to 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, std::int64_t& month, std::int64_t& day) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  year = yearOfEra + era * 400 + (month <= 2);
}

Date FromTm(const std::tm& fields) {
  return Date(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
}

std::string Formatted(const Date& date, const std::string& format) {
  std::tm fields{};
  fields.tm_year = date.Year() - 1900;
  fields.tm_mon = date.Month() - 1;
  fields.tm_mday = date.Day();
  fields.tm_hour = date.Hour();
  fields.tm_min = date.Minute();
  fields.tm_sec = date.Second();
  fields.tm_wday = date.DayOfWeek() - 1;
  char buffer[128];
  // strftime answers 0 when the text would not fit the 128 bytes, which gives an empty string.
  const std::size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &fields);
  return std::string(buffer, length);
}

}  // namespace

Date Date::Now() {
  if (injectedNow) return *injectedNow;
  return FromSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

// Day 0 of the next month normalizes to this month's last day: February 2024 asks for 2024-03-00,
// which is 2024-02-29, so 29; month 13 rolls into the next January.
int DaysInMonth(int year, int month) {
  const Date firstOfNext(year, month + 1, 1);
  return Date(firstOfNext.Year(), firstOfNext.Month(), 0).Day();
}

ScopedCurrentDate::ScopedCurrentDate(const Date& now) : previous_(std::exchange(injectedNow, now)) {}

ScopedCurrentDate::~ScopedCurrentDate() { injectedNow = previous_; }

Date Date::FromSeconds(std::int64_t seconds) {
  const auto moment = static_cast<std::time_t>(seconds);
  std::tm fields{};
  localtime_r(&moment, &fields);
  return FromTm(fields);
}

Date::Date(int year, int month, int day, int hour, int minute, int second) {
  Normalize(year, month, day, hour, minute, second);
}

void Date::Normalize(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour, std::int64_t minute,
                     std::int64_t second) {
  // Folds the month into 1-12 and carries years: month 14 of 2023 becomes February 2024, month 0
  // December of the year before.
  year += FloorDiv(month - 1, 12);
  month = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
  // Whole days of time are carried into the day count: hour 25 adds a day and leaves 01:00, second
  // -1 borrows one and leaves 23:59:59.
  const std::int64_t secondOfDays = hour * 3600 + minute * 60 + second;
  const std::int64_t days = DaysFromCivil(year, month, 1) + day - 1 + FloorDiv(secondOfDays, 86400);
  const std::int64_t secondOfDay = secondOfDays - FloorDiv(secondOfDays, 86400) * 86400;
  CivilFromDays(days, year, month, day);
  year_ = static_cast<int>(year);
  month_ = static_cast<int>(month);
  day_ = static_cast<int>(day);
  hour_ = static_cast<int>(secondOfDay / 3600);
  minute_ = static_cast<int>(secondOfDay / 60 % 60);
  second_ = static_cast<int>(secondOfDay % 60);
}

// In C++, % 7 of a negative count stays negative, hence + 7: 1969-12-31 is day -1, giving 4, a
// Wednesday.
int Date::DayOfWeek() const {
  // 1970-01-01 was a Thursday, day 5.
  return static_cast<int>((DaysFromCivil(year_, month_, day_) % 7 + 7 + 4) % 7) + 1;
}

// Each setter renormalizes all fields, so SetDay(31) in April gives May 1.
void Date::SetYear(int year) { Normalize(year, month_, day_, hour_, minute_, second_); }
void Date::SetMonth(int month) { Normalize(year_, month, day_, hour_, minute_, second_); }
void Date::SetDay(int day) { Normalize(year_, month_, day, hour_, minute_, second_); }
void Date::SetHour(int hour) { Normalize(year_, month_, day_, hour, minute_, second_); }
void Date::SetMinute(int minute) { Normalize(year_, month_, day_, hour_, minute, second_); }
void Date::SetSecond(int second) { Normalize(year_, month_, day_, hour_, minute_, second); }

std::int64_t Date::Seconds() const {
  std::tm fields{};
  fields.tm_year = year_ - 1900;
  fields.tm_mon = month_ - 1;
  fields.tm_mday = day_;
  fields.tm_hour = hour_;
  fields.tm_min = minute_;
  fields.tm_sec = second_;
  // -1 lets mktime decide whether daylight saving applies; mktime answers -1 when it cannot
  // convert.
  fields.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&fields));
}

std::string Date::ShortDate() const { return Formatted(*this, LocaleDateFormat()); }

std::string Date::LongTime() const { return Formatted(*this, LocaleTimeFormat()); }

std::string Date::SQLDate() const {
  char buffer[32];
  // A year outside 0-9999 prints wider or with a sign.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year_, month_, day_);
  return buffer;
}

std::string Date::SQLDateTime() const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%s %02d:%02d:%02d", SQLDate().c_str(), hour_, minute_, second_);
  return buffer;
}

}  // namespace Platform
