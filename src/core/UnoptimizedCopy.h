// The copies in the duplicate web folder that hold their original's bytes
// as they stand rather than an optimizing run's result: those the
// duplicate, the synchroniser and a run's filling-in copy from the web
// folder. Each carries a mark in an extended attribute of its own; a run
// that writes its result puts a new file in the copy's place, which bears
// no mark. The file test takes a web file whose copy is unoptimized as
// changed whatever the dates and sizes say, since they are its original's.
// A copy made before marks existed, or on a file system without extended
// attributes, bears none and is judged by its dates and sizes alone.
#pragma once

#include "platform/files/FolderItem.h"
#include "platform/files/TreeCopying.h"

#include <cstdint>
#include <optional>

namespace UnoptimizedCopy {

// Copies the file into the folder under its exact name, placed as asked
// (Platform::CopyFileExactly, with what the caller found), the copy
// marked. `length` is the file's, when the caller knows it. The file's
// LastErrorCode tells why a copy failed.
bool CopyInto(Platform::FolderItem& file, const Platform::FolderItem& folder,
              std::optional<std::int64_t> length = std::nullopt,
              Platform::CopyPlacement placement = Platform::CopyPlacement::RenamedIntoPlace,
              Platform::FoundBeforeCopy found = {});

// Marks a copy just made from its original.
void Mark(const Platform::FolderItem& copy);

// Whether the file bears the mark of a copy made from its original.
bool Marked(const Platform::FolderItem& file);

// Whether the web file's copy in the duplicate still waits for a run's
// result: it is marked, missing, or null (a folder on its way is missing).
bool AwaitsOptimizing(const Platform::FolderItemPtr& copy);

}  // namespace UnoptimizedCopy
