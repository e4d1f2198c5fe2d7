// The folders an operation on the duplicate web folder may write in, found
// on disk before it changes anything: the duplicate web folder (and the
// Optimizer Output folder's item named like the web folder on disk), and
// the backup folder "Quillmere Backup" in the preferences folder. None of
// them may be, hold or lie inside the web folder, the user's source, and
// the duplicate must be a real folder or missing, never a file or a link.
// Paths are compared as they really lie (links resolved) and byte for
// byte, so a folder whose name differs only in letter case is another one.
#pragma once

#include "platform/files/FolderItem.h"

#include <string>

struct OwnedFolders {
  Platform::FolderItemPtr webFolder;     // the item at GlobalThings::thisWebFolderPath
  Platform::FolderItemPtr outputFolder;  // the item at GlobalThings::OptimizerOutputPath
  Platform::FolderItemPtr duplicate;     // the output folder's item named GlobalThings::WebFolderName
  Platform::FolderItemPtr namesake;      // the output folder's item named like the web folder on disk
  Platform::FolderItemPtr backup;        // null when the preferences folder does not exist
  // Why the folders cannot be used, for the user; empty when they can.
  std::string refusal;
};

inline constexpr const char* kBackupFolderName = "Quillmere Backup";

// Needs both configured folders to have passed the main window's checks.
OwnedFolders FindOwnedFolders();

// Whether the folder may be deleted as the old duplicate: a real folder
// (no link) directly inside the Optimizer Output folder, which neither is,
// holds nor lies inside the web folder.
bool IsRemovableDuplicate(const Platform::FolderItem& folder);
