// Removing what the duplicate web folder keeps that the web folder no
// longer has, from below the synchroniser. A run that makes a folder of
// the duplicate because the web folder has it new (one renamed there since
// the duplicate was brought up to date) would otherwise leave the folder
// under its old name beside it until the next synchronise. The
// synchroniser lies above the run, so the program installs its clean-up
// here at start-up.
#pragma once

#include "platform/files/FolderItem.h"

#include <functional>

namespace DuplicateOrphans {

// The clean-up: `duplicateFolder` is a folder of the duplicate web folder,
// `webFolder` the folder at its place in the web folder.
using Removal =
    std::function<void(const Platform::FolderItemPtr& duplicateFolder, const Platform::FolderItemPtr& webFolder)>;

void Install(Removal removal);

// Removes the items of `duplicateFolder` whose counterpart in `webFolder`
// is gone; nothing when no clean-up is installed (a build of the run
// without the synchroniser).
void RemoveFrom(const Platform::FolderItemPtr& duplicateFolder, const Platform::FolderItemPtr& webFolder);

}  // namespace DuplicateOrphans
