/*
 * Converts between numbers and text. Val reads a locale-independent decimal prefix whose extent
 * NumberLength finds; Str and Hex write integers.
 */
#include "platform/text/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Platform {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// The length of the number that `text` begins with, 0 when there is none.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerStart = i;
  i = SkipDigits(text, i);
  bool hasDigits = i > integerStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, i + 1);
    // A point counts only with a digit on at least one side: "5." and ".5" take it, while a lone
    // "." yields no number.
    if (fractionEnd > i + 1 || hasDigits) {
      hasDigits = hasDigits || fractionEnd > i + 1;
      i = fractionEnd;
    }
  }
  if (!hasDigits) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    // The exponent is taken only when digits follow it, so "1e" and "1e+" both read as 1.
    if (exponentEnd > exponent) i = exponentEnd;
  }
  return i;
}

}  // namespace

double Val(std::string_view text) {
  // Only spaces and TABs are skipped, so a leading newline makes the value 0.
  const std::size_t blanks = text.find_first_not_of(" \t");
  if (blanks == std::string_view::npos) return 0;
  text.remove_prefix(blanks);
  std::string_view number = text.substr(0, NumberLength(text));
  if (number.empty()) return 0;
  const bool negative = number.front() == '-';
  // The sign is cut off and applied after conversion, because from_chars does not accept a leading
  // '+'.
  if (number.front() == '+' || negative) number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone; tell an overflow from an underflow
    // by the exponent's sign.
    const std::size_t e = number.find_first_of("eE");
    // A sign or digit always follows the 'e' here, since NumberLength keeps an exponent only with
    // digits. "1e-400" gives 0 and "1e400" gives HUGE_VAL.
    value = e != std::string_view::npos && number[e + 1] == '-' ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

std::string Str(std::int64_t n) { return std::to_string(n); }

std::string Hex(std::uint64_t n) {
  // Sixteen bytes hold the longest value, FFFFFFFFFFFFFFFF. to_chars writes lowercase letters,
  // which are raised below.
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n, 16);
  std::string result(digits, end);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace Platform
