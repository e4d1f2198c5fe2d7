#pragma once

// The user's date and time formats (LC_TIME) as strftime formats.

#include <optional>
#include <string>

namespace Platform {

// The locale's date format with a four-digit year: a two-digit year reads
// ambiguously in a file's date and cannot be compared across centuries.
std::string LocaleDateFormat();

std::string LocaleTimeFormat();

// For tests: LocaleDateFormat answers `format` (before its year is made four
// digits) while this exists, as a locale that writes dates so would.
class ScopedLocaleDateFormat {
 public:
  explicit ScopedLocaleDateFormat(const std::string& format);
  ~ScopedLocaleDateFormat();
  ScopedLocaleDateFormat(const ScopedLocaleDateFormat&) = delete;
  ScopedLocaleDateFormat& operator=(const ScopedLocaleDateFormat&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace Platform
