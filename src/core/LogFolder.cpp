/*
 * Builds LogPath from the preferences folder's path, the log folder's name and the separator, then
 * makes the folder if it is absent.
 */
#include "core/LogFolder.h"

#include "core/GlobalThings.h"
#include "platform/files/SpecialFolder.h"

namespace GlobalThings {

bool UseLogFolder() {
  const Platform::FolderItemPtr preferences = Platform::SpecialFolder::Preferences();
  if (!preferences) return false;
  // Set before the folder is looked up, so LogPath names the folder even when making it fails.
  LogPath = preferences->AbsolutePath() + logFolderName + sep;
  if (const Platform::FolderItemPtr folder = preferences->Child(logFolderName); folder && !folder->Exists()) {
    folder->CreateAsFolder();
  }
  return true;
}

}  // namespace GlobalThings
