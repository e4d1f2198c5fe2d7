// Why a folder takes no file at all, as opposed to one file failing: the
// folder or its file system is read-only, or there is no room left. A run
// that meets either would fail file after file, so it says so and ends.
#pragma once

#include <string>

namespace Platform {

enum class FolderWriteProblem { None, ReadOnly, Full };

// The problem of the folder at folderPath (or, when it is missing, of the
// nearest folder above it that exists), given the errno of a write into it
// that failed (0 when the failure gave none). A write that ran out of room
// or quota means Full; a read-only file system or a folder the user may not
// write in means ReadOnly; anything else is a problem of the one file.
FolderWriteProblem ProblemOfFolder(const std::string& folderPath, int writeError);

// The folder at folderPath, or the nearest folder above it that exists.
std::string NearestExistingFolder(const std::string& folderPath);

}  // namespace Platform
