/*
 * Finds, on disk, the folders an operation on the duplicate may write in, and checks them before
 * anything changes. FindOwnedFolders looks up the web folder and the Optimizer Output folder, then
 * the output folder's two children that could be the duplicate, and the backup folder under the
 * preferences folder's real path. It then fills the refusal text. The duplicate checks run first,
 * and the backup check runs only if they pass. Every containment test compares resolved real paths
 * through LiesIn and Overlap.
 */
#include "duplicate/OwnedFolders.h"

#include "core/GlobalThings.h"
#include "platform/files/PosixPath.h"
#include "platform/files/RealPath.h"
#include "platform/files/SpecialFolder.h"

#include <optional>
#include <string_view>

namespace {

// Both paths are real paths.
bool LiesIn(std::string_view path, std::string_view folder) {
  // The root holds every path; the separator test below would reject it, since "/a" has 'a' at
  // index 1.
  if (folder == "/") return true;
  // A prefix counts only when a separator follows it: "/a/b/c" lies in "/a/b", but "/a/bc" does
  // not.
  return path == folder || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

// True when either path is the other or lies inside it.
bool Overlap(const std::string& a, const std::string& b) { return LiesIn(a, b) || LiesIn(b, a); }

// Where an item of a real folder lies: the item's own real path when it
// exists (a link resolved to its target), else its place in the folder.
std::string RealPlaceIn(const std::string& realFolder, const Platform::FolderItem& item) {
  // A missing item has no real path, so its would-be place in the folder stands for it. An
  // existing link is judged by where it points.
  if (item.Exists()) {
    if (std::optional<std::string> real = Platform::RealPath(item.NativePath())) return *real;
  }
  return Platform::JoinPath(realFolder, item.Name());
}

// A missing item is no obstacle; an existing link or file is.
bool StandsInTheWay(const Platform::FolderItem& item) { return item.Exists() && (item.Alias() || !item.Directory()); }

std::string CheckDuplicate(const OwnedFolders& owned) {
  const std::string& name = GlobalThings::WebFolderName;
  if (!Platform::IsValidName(name))
    return "The name of your web folder, \"" + name + "\", cannot be the name of a folder.";
  // All four handles must exist before any of them is dereferenced below.
  if (!owned.webFolder || !owned.outputFolder || !owned.duplicate || !owned.namesake)
    return "Your web folder or your Optimizer Output folder cannot be found.";
  for (const Platform::FolderItemPtr& item : {owned.duplicate, owned.namesake}) {
    if (StandsInTheWay(*item))
      return "An item that is not a folder stands where your duplicate web folder belongs: " + item->NativePath();
  }
  const std::optional<std::string> web = Platform::RealPath(owned.webFolder->NativePath());
  const std::optional<std::string> output = Platform::RealPath(owned.outputFolder->NativePath());
  if (!web || !output) return "Your web folder or your Optimizer Output folder cannot be found.";
  // Both candidates are placed in the real output folder. With output "/out" and web "/out/shop",
  // a namesake at "/out/shop" overlaps, so the operation is refused.
  for (const Platform::FolderItemPtr& item : {owned.duplicate, owned.namesake}) {
    if (Overlap(RealPlaceIn(*output, *item), *web))
      return "Your duplicate web folder would be your web folder, hold it or lie inside it: " + item->NativePath();
  }
  return "";
}

std::string CheckBackup(const OwnedFolders& owned) {
  // Without a backup folder there is nothing to check.
  if (!owned.backup) return "";
  const std::optional<std::string> web = Platform::RealPath(owned.webFolder->NativePath());
  const std::optional<std::string> preferences = Platform::RealPath(owned.backup->Parent()->NativePath());
  if (!web || !preferences) return "Your web folder or your preferences folder cannot be found.";
  if (Overlap(RealPlaceIn(*preferences, *owned.backup), *web))
    return std::string("The backup folder \"") + kBackupFolderName +
           "\" would be your web folder, hold it or lie inside it: " + owned.backup->NativePath();
  return "";
}

}  // namespace

OwnedFolders FindOwnedFolders() {
  OwnedFolders owned;
  owned.webFolder = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
  owned.outputFolder = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
  if (owned.outputFolder) {
    owned.duplicate = owned.outputFolder->Child(GlobalThings::WebFolderName);
    // The namesake is looked up only when the web folder was found, since its name comes from the
    // web folder.
    if (owned.webFolder) owned.namesake = owned.outputFolder->Child(owned.webFolder->Name());
    // One folder, one handle: a rename through either is seen by both.
    if (owned.duplicate && owned.namesake && owned.duplicate->NativePath() == owned.namesake->NativePath())
      owned.namesake = owned.duplicate;
  }
  // The preferences folder may itself be a link (to a folder of dotfiles):
  // the backup is reached from where it really lies.
  if (const Platform::FolderItemPtr preferences = Platform::SpecialFolder::Preferences()) {
    if (const std::optional<std::string> real = Platform::RealPath(preferences->NativePath())) {
      const Platform::FolderItemPtr folder = Platform::FolderItem::FromPath(*real);
      // If the resolved preferences path is not a folder, the backup stays null.
      if (folder && folder->Directory()) owned.backup = folder->Child(kBackupFolderName);
    }
  }
  owned.refusal = CheckDuplicate(owned);
  // Only the first failing check's text is kept.
  if (owned.refusal.empty()) owned.refusal = CheckBackup(owned);
  return owned;
}

bool IsRemovableDuplicate(const Platform::FolderItem& folder) {
  if (folder.Alias() || !folder.Directory()) return false;
  const std::optional<std::string> real = Platform::RealPath(folder.NativePath());
  const std::optional<std::string> output = Platform::RealPath(GlobalThings::OptimizerOutputPath);
  const std::optional<std::string> web = Platform::RealPath(GlobalThings::thisWebFolderPath);
  // The folder's real parent must be exactly the real output folder: "/out/dup" qualifies for
  // "/out", but "/out/x/dup" does not.
  return real && output && web && Platform::ParentPath(*real) == *output && !Overlap(*real, *web);
}
