// Whether an application is installed, found by looking only: desktop
// entries in the XDG data folders and programs on PATH. Nothing is run.
#pragma once

#include <string>

#include "platform/files/FolderItem.h"

namespace Platform {

// The desktop entry with this desktop file ID ("firefox.desktop") that the
// desktop would use: the one in the first data folder holding it
// ($XDG_DATA_HOME, then $XDG_DATA_DIRS, as the desktop entry standard
// orders them). Null when there is none, or when the entry used is
// hidden (the user's way of removing an application), is not an
// application, or names a TryExec program that is not installed.
FolderItemPtr InstalledDesktopEntry(const std::string& desktopFileId);

// The first executable file of this name in PATH's absolute folders (a
// relative folder would make the answer depend on the current folder).
// Null for a name with a "/" in it.
FolderItemPtr ProgramOnPath(const std::string& name);

}  // namespace Platform
