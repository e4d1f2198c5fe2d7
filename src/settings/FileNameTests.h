// Questions several subsystems ask about a file or a name, answered from
// the Preferences window's controls at the moment of the call, so a change
// there applies to the next call.
#pragma once

#include "platform/files/FolderItem.h"

#include <cstdint>
#include <string>

namespace GlobalThings {

// Whether the file's name carries an extension of the File Extensions list.
// The name's tail (its last two "."-fields joined by ".", or "." and the
// whole name when it holds no ".") is searched for each row, ignoring case,
// so a row matches by prefix: ".js" takes a.js, a.json and a name "jsmin";
// ".htm" takes index.html. False for a null file, a missing window or list,
// or an empty list.
bool ThisFileOK(const Platform::FolderItemPtr& file);

// The 1-based byte position of the first occurrence of `word` in `source`
// that neither follows nor precedes a letter, digit or "_"; 0 when there is
// none, or when `word` is empty. Every character of `word` matches itself.
// Letter case counts while the check box CaseSensitive is on.
std::int64_t FindWholeWord(const std::string& source, const std::string& word);

// The name under which messages refer to the settings window.
std::string Prefs();

}  // namespace GlobalThings
