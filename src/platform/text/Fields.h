#pragma once

// Fields of a text cut at a delimiter, numbered from 1.
//
// An empty text has no fields; otherwise there is one field more than there
// are occurrences of the delimiter, empty fields counted, so a delimiter at
// the end makes an empty last field. A delimiter of several characters is
// matched from left to right without overlap. An empty delimiter never
// occurs. The plain functions match the delimiter ignoring case, those
// ending in B byte for byte.
//
// NthField walks the text from its start on every call; a pass that visits
// every field uses Split once instead.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

std::int64_t CountFields(std::string_view text, std::string_view delimiter);
std::int64_t CountFieldsB(std::string_view text, std::string_view delimiter);

// Field n; the empty text for n below 1 or beyond the last field.
std::string NthField(std::string_view text, std::string_view delimiter, std::int64_t n);
std::string NthFieldB(std::string_view text, std::string_view delimiter, std::int64_t n);

std::vector<std::string> Split(std::string_view text, std::string_view delimiter);
std::vector<std::string> SplitB(std::string_view text, std::string_view delimiter);
// The fields of Split as views into `text`, for a caller that keeps it.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view delimiter);

std::string Join(const std::vector<std::string>& fields, std::string_view delimiter);

}  // namespace Platform
