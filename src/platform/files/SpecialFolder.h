// The folders the system finds by their role. Each gives the item even
// when the folder does not exist yet, and null when its place cannot be
// known (no home folder).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/FolderItem.h"

namespace Platform::SpecialFolder {

// $XDG_CONFIG_HOME, else ~/.config.
FolderItemPtr Preferences();
// From the XDG user dirs (user-dirs.dirs), else ~/Desktop and ~/Documents.
FolderItemPtr Desktop();
FolderItemPtr Documents();
// A folder only this user can enter: $XDG_RUNTIME_DIR/quillmere when that
// runtime folder and that name are the user's own, else quillmere in the
// user's cache folder ($XDG_CACHE_HOME, else ~/.cache). Created when
// missing; null when it exists but is not a private folder of ours.
FolderItemPtr Temporary();
// Where trashed items lie (see Trash.h).
FolderItemPtr Trash();
// The user's web sharing folder, ~/public_html.
FolderItemPtr Sites();
// The folder that holds the running program.
FolderItemPtr ApplicationFolder();

// For tests: ApplicationFolder answers `path` while this exists, so that
// the files the program ships beside itself can be there or missing.
class ScopedApplicationFolder {
 public:
  explicit ScopedApplicationFolder(const std::string& path);
  ~ScopedApplicationFolder();
  ScopedApplicationFolder(const ScopedApplicationFolder&) = delete;
  ScopedApplicationFolder& operator=(const ScopedApplicationFolder&) = delete;

 private:
  std::optional<std::string> previous_;
};

// The boot volume "/" first, then every other mount point.
std::vector<FolderItemPtr> Volumes();

}  // namespace Platform::SpecialFolder
