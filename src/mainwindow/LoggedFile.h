// The optimized file a Log row names. A file row's label (less a trailing
// "*") is the path of the file's optimized copy below the folder under
// which labels are resolved (GlobalThings::savePath); labels also come
// back from the History Log file, which anyone can edit, so a label is
// taken only when every component of it is a plain name.
#pragma once

#include "platform/files/FolderItem.h"

#include <string>

namespace LoggedFile {

// The item at `saveFolder` + `label`; null when the label holds an empty,
// "." or ".." component or a folder on the way does not exist. The item
// may not exist.
Platform::FolderItemPtr Resolve(const std::string& saveFolder, const std::string& label);

}  // namespace LoggedFile
