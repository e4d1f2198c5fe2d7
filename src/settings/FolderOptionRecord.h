// The folder option record: the options of one web folder, kept as text in
// GlobalThings::pref3Str (the store's "Optimization Options" / "Options").
//
// A record is 26 fields separated by TAB and ended by character 11, the
// last record included: field 1 is the web folder's name, field 17 the
// excluded names joined by character 12 with "[" and "]" written as "!@{"
// and "!@}", the others "true" or "false". Records follow one another with
// nothing between them, so splitting the text at character 11 ends with an
// empty part. Records are found by name ignoring letter case.
#pragma once

#include "settings/SettingsCatalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace FolderOptionRecord {

inline constexpr std::string_view kFieldSeparator = "\t";
inline constexpr std::string_view kRecordEnd = "\x0B";
inline constexpr std::string_view kNameSeparator = "\x0C";
inline constexpr int kFieldCount = 26;
inline constexpr int kExcludedNamesField = 17;

// The excluded names as field 17 stores them, and back.
std::string EscapeExcludedNames(std::string_view names);
std::string UnescapeExcludedNames(std::string_view field);

// Whether a name can stand in a record or among the excluded names: it
// holds none of TAB, character 11, character 12, CR and LF.
bool FitsInRecord(std::string_view name);

// A whole record: the name, fields 2 to 26 in order (25 texts), and the end.
std::string Build(const std::string& name, const std::vector<std::string>& fields);

// The parts of the text between the record ends, the empty one after the
// last end included; none for an empty text.
std::vector<std::string> SplitRecords(std::string_view records);

// Field n of a record (1 to 26); empty when the record has fewer fields.
std::string Field(std::string_view record, int n);

// `records` with the first record named `name` (letter case ignored) cut
// out whole and `record` appended at the end; the other records keep their
// text and order.
std::string Replace(std::string_view records, std::string_view name, std::string_view record);

// The settings kept in fields 2 to 26, in field order (field 17 is the
// list of excluded names).
const std::vector<const SettingsCatalogue::Setting*>& FieldSettings();

}  // namespace FolderOptionRecord
