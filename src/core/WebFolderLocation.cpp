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

// The path `below` the two roots, level by level: level k is reached
// after k of its components, level 0 being the roots themselves.
class PathLevels {
 public:
  PathLevels(const std::string& duplicateRoot, std::string_view below) : exactPath_(duplicateRoot) {
    ends_.push_back(exactPath_.size());
    Components components(below);
    std::string_view component;
    while (components.Next(component)) {
      names_.push_back(component);
      if (exactPath_.back() != '/') exactPath_ += '/';
      exactPath_ += component;
      ends_.push_back(exactPath_.size());
    }
  }

  std::size_t Deepest() const { return names_.size(); }
  // The component that leads from level `depth` one level down.
  std::string NameBelow(std::size_t depth) const { return std::string(names_[depth]); }
  // The duplicate's item at the level by exact names.
  std::string_view ExactPathAt(std::size_t depth) const { return std::string_view(exactPath_).substr(0, ends_[depth]); }

 private:
  std::string exactPath_;
  std::vector<std::string_view> names_;  // into `below`
  std::vector<std::size_t> ends_;        // of each level's path in exactPath_
};

// The files of a folder are handed on one after another, and each is paired
// with the duplicate's folder that stands for its own: going down both trees
// costs three looks at the disk per level, so the folders paired along the
// path paired last are remembered, and the pairing starts again from the
// deepest of them on the new path after one look that it still stands: the
// files of one folder skip the walk, a folder beside or below the last one
// is paired from their common ancestor. Only a folder reached by exact
// names all the way down is remembered: the walk finds such a folder again
// as long as its path still leads to it, whatever else its folders hold.
// Where a level matched only ignoring case, an exact namesake made since
// would take its place. A folder on the way renamed, removed, made anew or
// swapped for a link changes what the path leads to (another device and
// inode, or no folder at its end), and the pairing is made afresh from the
// next remembered folder up; only a link to the very folder, moved
// elsewhere, would still lead to it.
class PairedPath {
 public:
  // The deepest level of `levels` whose folders are remembered and still
  // stand; levels that no longer stand are forgotten.
  std::optional<std::size_t> DeepestStanding(const std::string& webRoot, const PathLevels& levels) {
    if (webRoot != webRoot_) kept_.clear();
    webRoot_ = webRoot;
    std::size_t common = 0;
    while (common < kept_.size() && common <= levels.Deepest() &&
           kept_[common].duplicatePath == levels.ExactPathAt(common))
      ++common;
    // Levels below a path asked for again are kept for the way back down.
    if (common <= levels.Deepest()) kept_.resize(common);
    for (std::size_t depth = common; depth > 0; --depth) {
      if (kept_[depth - 1].Stands()) return depth - 1;
      kept_.resize(depth - 1);
    }
    return std::nullopt;
  }

  const Platform::FolderItemPtr& WebAt(std::size_t depth) const { return kept_[depth].web; }

  bool Holds(std::size_t depth) const { return depth < kept_.size(); }

  // Remembers the pair at the next level down from the remembered ones;
  // false when the duplicate's item there is no folder or the web folder
  // has no item to pair it with. The web folder's item is taken again as
  // it was found: it only matters where the duplicate holds no exact
  // namesake below it.
  bool Keep(const Platform::FolderItemPtr& web, std::string_view duplicatePath) {
    std::string path(duplicatePath);
    struct stat status {};
    if (!web || lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    kept_.push_back({web, std::move(path), status.st_dev, status.st_ino});
    return true;
  }

 private:
  struct KeptLevel {
    Platform::FolderItemPtr web;
    std::string duplicatePath;
    dev_t device = 0;
    ino_t inode = 0;

    bool Stands() const {
      struct stat status {};
      return lstat(duplicatePath.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_dev == device &&
             status.st_ino == inode;
    }
  };

  std::string webRoot_;
  std::vector<KeptLevel> kept_;  // kept_[k] is level k
};

PairedPath& LastPairedPath() {
  static PairedPath path;
  return path;
}

struct PairedItem {
  Platform::FolderItemPtr item;
  bool folder = false;  // known to be a folder
};

// The duplicate's counterpart of the web folder's item at `below`, paired
// level by level from the deepest folder on its path that is remembered.
PairedItem PairedBelow(const std::string& below) {
  const std::string duplicateRoot = DuplicateWebFolderPath();
  if (duplicateRoot.empty()) return {};
  const PathLevels levels(duplicateRoot, below);
  PairedPath& remembered = LastPairedPath();
  std::size_t depth = 0;
  Platform::FolderItemPtr web, duplicate;
  if (const std::optional<std::size_t> start = remembered.DeepestStanding(thisWebFolderPath, levels)) {
    depth = *start;
    web = remembered.WebAt(depth);
    duplicate = std::make_shared<Platform::FolderItem>(std::string(levels.ExactPathAt(depth)));
  } else {
    web = Platform::FolderItem::FromPath(thisWebFolderPath);
    duplicate = Platform::FolderItem::FromPath(duplicateRoot);
    if (duplicate && duplicate->NativePath() == duplicateRoot) remembered.Keep(web, duplicateRoot);
  }
  while (web && duplicate && depth < levels.Deepest()) {
    const std::string name = levels.NameBelow(depth);
    duplicate = CounterpartIn(*duplicate, *web, name);
    web = web->Child(name);
    ++depth;
    if (duplicate && remembered.Holds(depth - 1) && duplicate->NativePath() == levels.ExactPathAt(depth))
      remembered.Keep(web, levels.ExactPathAt(depth));
  }
  return {duplicate, depth == levels.Deepest() && remembered.Holds(depth)};
}

}  // namespace

Platform::FolderItemPtr CounterpartIn(const Platform::FolderItem& otherFolder, const Platform::FolderItem& ownFolder,
                                      const std::string& name) {
  if (!Platform::IsValidName(name)) return nullptr;
  // A link where the folder belongs holds no counterpart.
  const auto listing = Platform::FolderListing::OfFolderAsStored(otherFolder.NativePath());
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
  // Most paths asked about spell the folder exactly: its components are
  // then the path's first ones, with no need to compare them one by one.
  if (path.starts_with(folderPath) &&
      (path.size() == folderPath.size() || path[folderPath.size()] == '/' || folderPath.back() == '/'))
    return true;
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
