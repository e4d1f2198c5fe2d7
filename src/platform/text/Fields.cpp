/*
 * Counts, picks and splits the fields of a text cut at a delimiter, and joins fields back
 * together. ForEachField is the single walk over the text, building one TextFinder per call.
 * Count, Nth and Fields each hand it a visitor. The public functions only choose IgnoreCase or
 * Exact matching for the delimiter.
 */
#include "platform/text/Fields.h"

#include "platform/text/TextFinder.h"

namespace Platform {
namespace {

// Calls visit(field) for each field in order until it returns false.
template <typename Visit>
void ForEachField(std::string_view text, std::string_view delimiter, CaseMode mode, Visit visit) {
  // An empty text visits nothing, so it has zero fields rather than one empty field.
  if (text.empty()) return;
  const TextFinder finder(delimiter, mode);
  std::size_t start = 0;
  while (true) {
    const std::size_t hit = finder.FindIn(text, start);
    if (hit == TextFinder::npos) {
      // The rest after the last delimiter is always visited, even when empty: "a,b," visits "a",
      // "b" and "", giving 3 fields.
      visit(text.substr(start));
      return;
    }
    // A false return from the visitor stops the walk, which lets Nth stop at the field it wants
    // without reading the rest.
    if (!visit(text.substr(start, hit - start))) return;
    start = hit + delimiter.size();
  }
}

std::int64_t Count(std::string_view text, std::string_view delimiter, CaseMode mode) {
  std::int64_t count = 0;
  ForEachField(text, delimiter, mode, [&](std::string_view) {
    ++count;
    return true;
  });
  return count;
}

std::string Nth(std::string_view text, std::string_view delimiter, std::int64_t n, CaseMode mode) {
  std::string field;
  std::int64_t number = 0;
  // No field matches below 1. Beyond the last field the visitor never assigns. Both cases give the
  // empty text.
  if (n < 1) return field;
  ForEachField(text, delimiter, mode, [&](std::string_view current) {
    if (++number < n) return true;
    field = current;
    return false;
  });
  return field;
}

template <typename Field>
std::vector<Field> Fields(std::string_view text, std::string_view delimiter, CaseMode mode) {
  std::vector<Field> fields;
  ForEachField(text, delimiter, mode, [&](std::string_view field) {
    fields.emplace_back(field);
    return true;
  });
  return fields;
}

}  // namespace

std::int64_t CountFields(std::string_view text, std::string_view delimiter) {
  return Count(text, delimiter, CaseMode::IgnoreCase);
}
std::int64_t CountFieldsB(std::string_view text, std::string_view delimiter) {
  return Count(text, delimiter, CaseMode::Exact);
}

std::string NthField(std::string_view text, std::string_view delimiter, std::int64_t n) {
  return Nth(text, delimiter, n, CaseMode::IgnoreCase);
}
std::string NthFieldB(std::string_view text, std::string_view delimiter, std::int64_t n) {
  return Nth(text, delimiter, n, CaseMode::Exact);
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  return Fields<std::string>(text, delimiter, CaseMode::IgnoreCase);
}
std::vector<std::string> SplitB(std::string_view text, std::string_view delimiter) {
  return Fields<std::string>(text, delimiter, CaseMode::Exact);
}
// The views point into `text`, so they stay valid only while the storage behind it is alive and
// unchanged.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view delimiter) {
  return Fields<std::string_view>(text, delimiter, CaseMode::IgnoreCase);
}

// The delimiter goes only between fields. No fields give the empty text, and {"a", ""} gives "a"
// followed by the delimiter.
std::string Join(const std::vector<std::string>& fields, std::string_view delimiter) {
  std::string result;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) result.append(delimiter);
    result.append(fields[i]);
  }
  return result;
}

}  // namespace Platform
