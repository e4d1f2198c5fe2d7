// The file test: whether an optimizing run takes a file. A file is taken
// when its name passes the exclusion rules, carries one of the extensions
// of the Preferences' list and, where Smart Handling applies, counts as
// changed under the chosen mode; a file whose copy in the duplicate web
// folder is no run's result (UnoptimizedCopy.h) counts as changed in every
// mode. The test changes nothing; it reads the file, the Preferences
// window's settings, the main window's Smart Handling check box and input
// kind, and a few globals, at each call.
#pragma once

#include "platform/files/FolderItem.h"

#include <optional>
#include <string>

namespace OptimizeModule {

// Names the run's walks and the file test pass over while
// GlobalThings::notOptimize_Files is set: a name beginning with "-", or
// with "_" unless it holds ".jp" (a JPEG such as "_banner.jpg" passes).
bool IsSpecialName(const std::string& name);

// True when the run takes `file`. A file it cannot judge (gone, no date)
// is refused; a missing window or control throws
// Platform::NilObjectException.
bool FileOK(const Platform::FolderItemPtr& file);
// The same, judged by the file's status as a walk just took it (nothing
// for a file that is gone).
bool FileOK(const Platform::FolderItemPtr& file, const std::optional<Platform::ItemStatus>& status);

}  // namespace OptimizeModule
