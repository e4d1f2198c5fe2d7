// What the user is told when a copy into the duplicate web folder or the
// backup folder fails: the folder being made and the cause in words, with
// the item the copy failed on, never a bare error number.
#pragma once

#include <string>

struct CopyFailureText {
  std::string message;
  std::string explanation;
};

// `folderRole` names the folder being made ("Optimizer Output folder"),
// `folderPath` where it lies; `itemPath` is the item the copy failed on,
// `error` the system's errno, and `unreadable` whether the item itself
// cannot be read (else the folder being made refused it).
CopyFailureText DescribeCopyFailure(const std::string& folderRole, const std::string& folderPath,
                                    const std::string& itemPath, int error, bool unreadable);
