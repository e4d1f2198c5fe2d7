#include "core/WebFolderLocation.h"

#include "core/GlobalThings.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NameFolding.h"
#include "platform/files/PosixPath.h"
#include "platform/files/SpecialFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace GlobalThings {
namespace {

// Steps through the non-empty components of an absolute path.
class Components {
 public:
  explicit Components(std::string_view path) : rest_(path) {}

  bool Next(std::string_view& component) {
    while (!rest_.empty() && rest_.front() == '/') rest_.remove_prefix(1);
    if (rest_.empty()) return false;
    const std::size_t end = std::min(rest_.find('/'), rest_.size());
    component = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return true;
  }

 private:
  std::string_view rest_;
};

// The entry of `listing` that an item named `name` of the folder listed
// as `own` pairs with: its exact namesake, else the first entry matching
// ignoring case that is no exact namesake of an entry of `own`.
std::optional<std::string> PairedName(const Platform::FolderListing& listing, const Platform::FolderListing& own,
                                      const std::string& name) {
  const std::vector<std::string> matches = listing.MatchesIgnoringCase(name);
  if (std::find(matches.begin(), matches.end(), name) != matches.end()) return name;
  const std::vector<std::string> ownMatches = own.MatchesIgnoringCase(name);
  for (const std::string& match : matches) {
    if (std::find(ownMatches.begin(), ownMatches.end(), match) == ownMatches.end()) return match;
  }
  return std::nullopt;
}

// The files of a folder are handed on one after another, and each is paired
// with the duplicate's folder that stands for its own: going down both trees
// costs three looks at the disk per level, so the last folder paired is
// remembered and taken again after one look. Only a folder reached by exact
// names all the way down is remembered: the walk finds such a folder again
// as long as its path still leads to it, whatever else its folders hold.
// Where a level matched only ignoring case, an exact namesake made since
// would take its place. A folder on the way renamed, removed, made anew or
// swapped for a link changes what the path leads to (another device and
// inode, or no folder at its end), and the pairing is made afresh; only a
// link to the very folder, moved elsewhere, would still lead to it.
class LastPairedFolder {
 public:
  Platform::FolderItemPtr Recall(const std::string& path) {
    struct stat status {};
    if (path.empty() || path != path_ || lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_dev != device_ || status.st_ino != inode_)
      return nullptr;
    return std::make_shared<Platform::FolderItem>(path);
  }

  // Whether the folder is kept: false when no folder stands at the path.
  bool Keep(const std::string& path) {
    struct stat status {};
    path_.clear();
    if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    path_ = path;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return true;
  }

 private:
  std::string path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

LastPairedFolder& LastPaired() {
  static LastPairedFolder folder;
  return folder;
}

struct PairedItem {
  Platform::FolderItemPtr item;
  bool folder = false;  // known to be a folder
};

// The duplicate's counterpart of the web folder's item at `below`, paired
// level by level unless it is the folder paired last.
PairedItem PairedBelow(const std::string& below) {
  const std::string duplicateRoot = DuplicateWebFolderPath();
  const std::string exactPath =
      duplicateRoot.empty() || below.empty() ? duplicateRoot : Platform::JoinPath(duplicateRoot, below);
  if (Platform::FolderItemPtr remembered = LastPaired().Recall(exactPath)) return {remembered, true};
  Platform::FolderItemPtr web = Platform::FolderItem::FromPath(thisWebFolderPath);
  Platform::FolderItemPtr duplicate = Platform::FolderItem::FromPath(duplicateRoot);
  Components components(below);
  std::string_view component;
  while (web && duplicate && components.Next(component)) {
    const std::string name(component);
    duplicate = CounterpartIn(*duplicate, *web, name);
    web = web->Child(name);
  }
  const bool kept =
      duplicate && !exactPath.empty() && duplicate->NativePath() == exactPath && LastPaired().Keep(exactPath);
  return {duplicate, kept};
}

}  // namespace

Platform::FolderItemPtr CounterpartIn(const Platform::FolderItem& otherFolder, const Platform::FolderItem& ownFolder,
                                      const std::string& name) {
  if (!Platform::IsValidName(name) || !otherFolder.Directory()) return nullptr;
  const auto listing = Platform::FolderListing::Of(otherFolder.NativePath());
  if (!listing) return nullptr;
  const auto entry = [&](const std::string& entryName) {
    return std::make_shared<Platform::FolderItem>(Platform::JoinPath(otherFolder.NativePath(), entryName));
  };
  const std::vector<std::string> matches = listing->MatchesIgnoringCase(name);
  if (matches.empty() || std::find(matches.begin(), matches.end(), name) != matches.end()) return entry(name);
  const auto own = Platform::FolderListing::Of(ownFolder.NativePath());
  if (!own) return nullptr;
  // Paired both ways, so that each item has one counterpart at most (an
  // item its folder does not hold pairs one way).
  const std::optional<std::string> paired = PairedName(*listing, *own, name);
  if (!paired) return entry(name);
  const std::optional<std::string> back = PairedName(*own, *listing, *paired);
  return entry(back && *back != name ? name : *paired);
}

Platform::FolderItemPtr MirrorIn(const Platform::FolderItem& otherParent, const Platform::FolderItem& folder) {
  const Platform::FolderItemPtr parent = folder.Parent();
  if (parent && IsInsideWebFolder(parent->NativePath())) return CounterpartIn(otherParent, *parent, folder.Name());
  return otherParent.Child(folder.Name());
}

Platform::FolderItemPtr DuplicateCounterpartBelow(const std::string& below) { return PairedBelow(below).item; }

Platform::FolderItemPtr DuplicateFolderBelow(const std::string& below) {
  const PairedItem paired = PairedBelow(below);
  return paired.folder || (paired.item && paired.item->Directory()) ? paired.item : nullptr;
}

bool PathLiesInFolder(std::string_view path, std::string_view folderPath) {
  if (path.empty() || path.front() != '/' || folderPath.empty() || folderPath.front() != '/') return false;
  Components inPath(path), inFolder(folderPath);
  std::string_view folderComponent, pathComponent;
  while (inFolder.Next(folderComponent)) {
    if (!inPath.Next(pathComponent) || !Platform::NamesMatchIgnoringCase(pathComponent, folderComponent)) return false;
  }
  return true;
}

bool IsInsideWebFolder(std::string_view path) { return PathLiesInFolder(path, thisWebFolderPath); }

std::string DuplicateWebFolderPath() {
  if (OptimizerOutputPath.empty() || WebFolderName.empty()) return "";
  return Platform::JoinPath(OptimizerOutputPath, WebFolderName);
}

bool IsInsideDuplicateWebFolder(std::string_view path) { return PathLiesInFolder(path, DuplicateWebFolderPath()); }

std::string VolumeOf(std::string_view path) {
  std::string volume;
  for (const Platform::FolderItemPtr& candidate : Platform::SpecialFolder::Volumes()) {
    const std::string& mountPoint = candidate->NativePath();
    if (mountPoint.size() > volume.size() && PathLiesInFolder(path, mountPoint)) volume = mountPoint;
  }
  return volume;
}

}  // namespace GlobalThings
