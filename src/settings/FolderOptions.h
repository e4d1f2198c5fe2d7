// The current web folder's options as the Preferences window shows them:
// its folder option record (FolderOptionRecord.h) read from the window's
// controls, and applied to them. Setting a control runs its change handler
// as a user's change does.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace FolderOptions {

// The record of the web folder `name`: the options of the window's
// controls and, as field 17, the excluded names `rows`.
std::string RecordFromControls(const std::string& name, const std::vector<std::string>& rows);

// Gives the controls of fields 2 to 26 the record's values, in field order:
// a field whose factory default is on turns its control on unless it reads
// "false", one whose default is off only when it reads "true" (letter case
// ignored; a missing field is empty). Field 17 goes unchanged into
// GlobalThings::ExcludedFilesFolders.
void ApplyRecord(const std::string& record);

// Walks the records of GlobalThings::pref3Str: the first whose name equals
// GlobalThings::WebFolderName (letter case ignored) is applied and ends the
// walk; each record before it, and the empty part after the last record
// end, runs `allDefaults`. An empty text changes nothing.
void ApplyCurrentFolderRecord(const std::function<void()>& allDefaults);

// Rebuilds the list ExcludedItems from GlobalThings::ExcludedFilesFolders,
// which keeps the names with their escapes undone: one row per name, bold
// when the name holds no "." (a folder).
void RebuildExcludedItems();

}  // namespace FolderOptions
