// The file extension list of the Filters tab (the list box FileExtensions):
// how a stored list becomes rows, and whether rows are up to date with the
// factory list (SettingsCatalogue::FactoryExtensions).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ExtensionList {

// The rows of a stored list (rows joined by TAB); none when nothing is
// stored, and the list keeps its rows. Fields shorter than 2 characters
// give no row. The old extensions ".php3", ".php4" and ".php5" (letter case
// ignored) are dropped: ".php" covers them.
std::optional<std::vector<std::string>> RowsOfStoredList(const std::string& stored);

// Loads the stored list ("User Defined Extensions" under the caption of
// the list's group box) into FileExtensions, as the window's Open and
// Cancel do; nothing stored leaves the rows as they are.
void LoadStoredList();

// True when there are exactly as many rows as factory extensions and each
// factory extension occurs in the TAB-joined rows (letter case ignored,
// ".jpg" looked for as "jpg"). A part of a text counts: ".htm" is found
// in ".html".
bool UpToDate(const std::vector<std::string>& rows);

}  // namespace ExtensionList
