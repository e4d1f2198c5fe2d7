#pragma once

// Bringing the duplicate web folder's files up to date in the middle of a
// run: the image optimizer calls this when the output file of an image is
// missing, so that it finds an unchanged copy of the image there.

#include "platform/files/FolderItem.h"

namespace OptimizeModule {

// Mirrors `source` (a folder of the web folder, or the web folder itself)
// inside `destination` (the folder that stands for the source's parent,
// the Optimizer Output folder at the top): creates the missing folders and
// copies every visible file that has no copy there yet. Never replaces or
// deletes anything and never follows a symbolic link. Shows its progress as
// an indeterminate bar and a status line in the main window.
void UpdateDuplicateWFContents(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination);

}  // namespace OptimizeModule
