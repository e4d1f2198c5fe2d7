#pragma once

// The user's date and time formats (LC_TIME) as strftime formats.

#include <string>

namespace Platform {

// The locale's date format with a four-digit year: a two-digit year reads
// ambiguously in a file's date and cannot be compared across centuries.
std::string LocaleDateFormat();

std::string LocaleTimeFormat();

}  // namespace Platform
