// The user's trash as the freedesktop.org trash standard lays it
// out: $XDG_DATA_HOME/Trash (else ~/.local/share/Trash), trashed items in
// files/, and for each an info/<name>.trashinfo holding its original path
// and deletion date, from which a desktop can put it back.
#pragma once

#include <string>

namespace Platform {

// The trash folder (holding files/ and info/); empty when there is no home.
std::string TrashFolderPath();

// Moves the item at path into the trash. Items on another file system than
// the trash are not moved (EXDEV): moving them would mean copying. Returns
// 0 or the errno of the failure, after which nothing has changed.
int MoveIntoTrash(const std::string& path);

}  // namespace Platform
