// The page optimizer: one file of an optimizing run. It decides whether
// the file is handled at all, runs the page passes the settings switch on
// over a page's text, writes the result into the duplicate web folder
// inside the Optimizer Output folder (or into that folder itself for a file
// outside the web folder), adds the file's row to the main window's Log and
// its saving to the run's total.
#pragma once

#include "page/SourceAsRead.h"
#include "platform/files/FolderItem.h"

#include <optional>
#include <string>

namespace OptimizeModule {

// `fileText` is the file's whole text as read, with no encoding (an
// image's counts as empty), handed over to the call; `subPath` its path below the web folder, names
// joined by "/", empty for a file outside it; `asRead` what was learnt of
// the file as its text was read (nothing to look at the file as the call
// begins). Raises nothing: an
// unexpected error shows "An unexpected error occurred while optimizing.",
// sets the main window's SaveOptFileError (the run stops before its next
// file), clears GlobalThings::IsProcessing and enables the main window's
// controls.
void OptimizeFile(const Platform::FolderItemPtr& sourceFile, std::string fileText, const std::string& subPath,
                  const std::optional<SourceAsRead>& asRead = std::nullopt);

}  // namespace OptimizeModule
