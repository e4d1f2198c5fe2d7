/*
 * Turns the stored extension text into rows of the list box FileExtensions and checks a set of
 * rows against the factory list. RowsOfStoredList does the parsing, and LoadStoredList only shows
 * its result, replacing every row at once; UpToDate reads nothing from the window and compares
 * only the rows it is given.
 */
#include "settings/ExtensionList.h"

#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "settings/SettingsCatalogue.h"
#include "settings/StoredValues.h"

#include <algorithm>

namespace ExtensionList {
namespace {

bool IsOldPhpExtension(const std::string& row) {
  return Platform::SameText(row, ".php3") || Platform::SameText(row, ".php4") || Platform::SameText(row, ".php5");
}

}  // namespace

std::optional<std::vector<std::string>> RowsOfStoredList(const std::string& stored) {
  if (stored.empty()) return std::nullopt;
  std::vector<std::string> rows;
  // A field under 2 bytes, such as the empty one between two adjacent TABs, gives no row.
  for (std::string& field : Platform::SplitB(stored, "\t")) {
    if (field.size() >= 2 && !IsOldPhpExtension(field)) rows.push_back(std::move(field));
  }
  return rows;
}

void LoadStoredList() {
  const auto rows = RowsOfStoredList(SettingsCatalogue::StoredText("FileExtensions"));
  if (!rows) return;
  auto& list = Platform::ControlOf<Platform::ListBox>(SettingsCatalogue::kPrefsWindow, "FileExtensions");
  list.DeleteAllRows();
  for (const std::string& row : *rows) list.AddRow(row);
}

bool UpToDate(const std::vector<std::string>& rows) {
  const std::vector<std::string>& factory = SettingsCatalogue::FactoryExtensions();
  // With 28 factory extensions, a list of 27 or 29 rows is out of date before any text is
  // searched.
  if (rows.size() != factory.size()) return false;
  const std::string joined = "\t" + Platform::Join(rows, "\t");
  return std::all_of(factory.begin(), factory.end(), [&joined](const std::string& extension) {
    return Platform::InStr(joined, extension == ".jpg" ? "jpg" : extension) > 0;
  });
}

}  // namespace ExtensionList
