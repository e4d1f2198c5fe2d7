#pragma once

// Numbers written as text, the framework's way.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// The decimal number the text begins with, after any leading spaces and
// TABs: an optional sign, digits, an optional fraction and an optional
// exponent. 0 when the text does not begin with a number. Never depends on
// the user's locale: the decimal point is always ".".
double Val(std::string_view text);

// The decimal digits of n, with a "-" in front of a negative number and no blank.
std::string Str(std::int64_t n);

// The hexadecimal digits of n in capitals, without leading zeros ("0" for 0).
std::string Hex(std::uint64_t n);

}  // namespace Platform
