/*
 * Writes and reads folder option records as plain text: a record is built from a name and 25 field
 * texts, cut into fields again at TAB, and swapped as a whole inside the text of all records. The
 * field order comes from the catalogue, sorted once, so the code that writes records and the code
 * that reads them agree on which setting sits in which field.
 */
#include "settings/FolderOptionRecord.h"

#include "platform/text/Fields.h"
#include "platform/text/Strings.h"

#include <algorithm>

namespace FolderOptionRecord {

std::string EscapeExcludedNames(std::string_view names) {
  // Neither replacement puts a bracket back, so the second pass cannot alter what the first one
  // wrote: "a[b]" becomes "a!@{b!@}".
  return Platform::ReplaceAllB(Platform::ReplaceAllB(names, "[", "!@{"), "]", "!@}");
}

std::string UnescapeExcludedNames(std::string_view field) {
  return Platform::ReplaceAllB(Platform::ReplaceAllB(field, "!@{", "["), "!@}", "]");
}

bool FitsInRecord(std::string_view name) { return name.find_first_of("\t\x0B\x0C\r\n") == std::string_view::npos; }

std::string Build(const std::string& name, const std::vector<std::string>& fields) {
  std::string record = name;
  for (const std::string& field : fields) {
    record += kFieldSeparator;
    record += field;
  }
  record += kRecordEnd;
  return record;
}

std::vector<std::string> SplitRecords(std::string_view records) { return Platform::SplitB(records, kRecordEnd); }

std::string Field(std::string_view record, int n) { return Platform::NthFieldB(record, kFieldSeparator, n); }

std::string Replace(std::string_view records, std::string_view name, std::string_view record) {
  std::string kept;
  bool cut = false;
  std::size_t start = 0;
  while (start < records.size()) {
    const std::size_t end = records.find(kRecordEnd, start);
    // Each part keeps its own end byte, so the kept parts join back into the same text.
    const std::size_t next = end == std::string_view::npos ? records.size() : end + 1;
    const std::string_view part = records.substr(start, next - start);
    // The end is stripped before field 1 is read, so a record holding only a name still matches;
    // later records of the same name are kept.
    if (!cut && Platform::SameText(Field(part.substr(0, part.find(kRecordEnd)), 1), name)) {
      cut = true;
    } else {
      kept += part;
      // A damaged last record without its end is ended, so the new record
      // never runs on from it.
      if (end == std::string_view::npos) kept += kRecordEnd;
    }
    start = next;
  }
  return kept + std::string(record);
}

const std::vector<const SettingsCatalogue::Setting*>& FieldSettings() {
  static const std::vector<const SettingsCatalogue::Setting*> settings = [] {
    std::vector<const SettingsCatalogue::Setting*> found;
    for (const SettingsCatalogue::Setting& setting : SettingsCatalogue::All()) {
      if (setting.storage == SettingsCatalogue::Storage::FolderRecord) found.push_back(&setting);
    }
    // The catalogue holds 25 such settings, one for each of fields 2 to 26, so after sorting,
    // entry i holds field i + 2.
    std::sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->recordField < b->recordField; });
    return found;
  }();
  return settings;
}

}  // namespace FolderOptionRecord
