// Whether an item lies inside the web folder or its duplicate. The test
// compares whole path components, ignoring letter case as the original
// file system did, so a folder whose name merely contains the web folder's
// name ("www-old" for a web folder "www") is never taken for it.
#pragma once

#include "platform/files/FolderItem.h"

#include <string>
#include <string_view>

namespace GlobalThings {

// True when `path` (absolute) is `folderPath` or lies below it.
bool PathLiesInFolder(std::string_view path, std::string_view folderPath);

// True when `path` is GlobalThings::thisWebFolderPath or lies below it.
bool IsInsideWebFolder(std::string_view path);

// The duplicate web folder: the folder named like the web folder inside
// GlobalThings::OptimizerOutputPath; empty while either is unknown.
std::string DuplicateWebFolderPath();

// True when `path` is the duplicate web folder or lies below it.
bool IsInsideDuplicateWebFolder(std::string_view path);

// The pairing of the web folder's items with the duplicate's. The two
// trees are gone down together, each folder beside its counterpart, and
// an item's counterpart is the entry of its name in the other tree's
// folder, found as FolderItem::Child finds it: the exact name first, else
// the one that matches ignoring case. Two names that differ only in case
// pair each with its exact namesake; an item whose only match is the
// exact namesake of another item of its own folder has no counterpart.
//
// `name` is an entry of `ownFolder`; `otherFolder` is the folder at the
// same place in the other tree. The answer is the counterpart, or an item
// that does not exist (at the exact name) when the other folder was listed
// and holds none; null when the other folder cannot be listed.
Platform::FolderItemPtr CounterpartIn(const Platform::FolderItem& otherFolder, const Platform::FolderItem& ownFolder,
                                      const std::string& name);

// The counterpart of `folder` (the web folder or a folder in it) inside
// `otherParent`, the folder that stands for its parent in another tree:
// paired as CounterpartIn pairs, the web folder itself by its name as
// FolderItem::Child finds it. Null as CounterpartIn.
Platform::FolderItemPtr MirrorIn(const Platform::FolderItem& otherParent, const Platform::FolderItem& folder);

// The duplicate's counterpart of the web folder's item at the path `below`
// (components joined by "/"), paired level by level as CounterpartIn pairs.
// Null when a folder on the way cannot be listed or does not exist; an item
// that does not exist when only the item itself is missing.
Platform::FolderItemPtr DuplicateCounterpartBelow(const std::string& below);

// The counterpart of the web folder's folder `below`, paired as
// DuplicateCounterpartBelow pairs, while it is a folder; null otherwise.
Platform::FolderItemPtr DuplicateFolderBelow(const std::string& below);

// The volume an absolute path lies on: the deepest mount point that holds
// it ("/" for the boot volume). Two paths lie on one volume when these match.
std::string VolumeOf(std::string_view path);

}  // namespace GlobalThings
