// The log folder, which holds the History Log: the folder named
// GlobalThings::logFolderName in the user's preferences folder.
#pragma once

namespace GlobalThings {

// Points GlobalThings::LogPath at the log folder and makes the folder when
// it is missing. False, with LogPath unchanged, when there is no
// preferences folder. A folder that cannot be made is not reported here:
// the History Log step finds it missing.
bool UseLogFolder();

}  // namespace GlobalThings
