// File items: paths, lookup by name and by position; see FolderItem.h.
// Attributes are in FolderItemAttributes.cpp, changes on disk in
// FolderItemChanges.cpp.
#include "platform/files/FolderItem.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/files/FolderListing.h"
#include "platform/files/PosixPath.h"

namespace Platform {

// Uses the exact path when lstat finds it; otherwise walks from "/" through Child. For "/Home/x"
// where only "/home" exists, Child gives "/home", then an item for "x" that need not exist.
FolderItemPtr FolderItem::FromPath(const std::string& path) {
  const std::optional<std::string> normalised = NormalisedPath(path);
  if (!normalised) return nullptr;
  struct stat status {};
  if (lstat(normalised->c_str(), &status) == 0) return std::make_shared<FolderItem>(*normalised);

  // Resolve component by component, so that any of them may differ in case.
  auto item = std::make_shared<FolderItem>("/");
  std::size_t start = 1;
  while (start < normalised->size()) {
    // For the last component find gives npos, which min clamps to the path's end.
    const std::size_t end = std::min(normalised->find('/', start), normalised->size());
    // A missing intermediate folder has no listing, so Child returns null and the walk stops.
    item = item->Child(normalised->substr(start, end - start));
    if (item == nullptr) return nullptr;
    start = end + 1;
  }
  return item;
}

FolderItem::FolderItem(std::string normalisedPath) : path_(std::move(normalisedPath)) {}

bool FolderItem::RecordOutcome(int error) const {
  lastError_ = error;
  return error == 0;
}

bool FolderItem::FailWithErrno() const { return RecordOutcome(errno); }

std::string FolderItem::AbsolutePath() const {
  // The root already ends in "/", so it gets no second one.
  if (path_ != "/" && Directory()) return path_ + "/";
  return path_;
}

std::string FolderItem::Name() const { return LastComponent(path_); }

FolderItemPtr FolderItem::Parent() const {
  if (path_ == "/") return nullptr;
  return std::make_shared<FolderItem>(ParentPath(path_));
}

FolderItemPtr FolderItem::Child(const std::string& name) const {
  std::optional<ItemStatus> exactStatus;
  return Child(name, exactStatus);
}

// Checks the exact name first, then the folder listing, whose first case-blind match wins.
// LastErrorCode is 0 even when no entry matches and an item for the name itself is returned.
FolderItemPtr FolderItem::Child(const std::string& name, std::optional<ItemStatus>& exactStatus) const {
  exactStatus.reset();
  if (!IsValidName(name)) {
    RecordOutcome(EINVAL);
    return nullptr;
  }
  auto exact = std::make_shared<FolderItem>(JoinPath(path_, name));
  exactStatus = exact->Status();
  if (exactStatus) {
    RecordOutcome(0);
    return exact;
  }
  const auto listing = FolderListing::Of(path_);
  if (listing == nullptr) {
    FailWithErrno();
    return nullptr;
  }
  RecordOutcome(0);
  const std::vector<std::string> matches = listing->MatchesIgnoringCase(name);
  return std::make_shared<FolderItem>(JoinPath(path_, matches.empty() ? name : matches.front()));
}

std::int32_t FolderItem::Count() const {
  const auto listing = FolderListing::Of(path_);
  if (listing == nullptr) {
    FailWithErrno();
    return 0;
  }
  RecordOutcome(0);
  // Clamped so that a folder with more entries than INT32_MAX reports INT32_MAX.
  return static_cast<std::int32_t>(std::min<std::size_t>(listing->Count(), INT32_MAX));
}

FolderItemPtr FolderItem::EntryAt(std::int32_t index) const {
  const auto listing = FolderListing::Of(path_);
  if (listing == nullptr) {
    FailWithErrno();
    return nullptr;
  }
  // Positions are 1-based: 0, a negative index or one past Count gives EINVAL.
  if (index < 1 || static_cast<std::size_t>(index) > listing->Count()) {
    RecordOutcome(EINVAL);
    return nullptr;
  }
  RecordOutcome(0);
  return std::make_shared<FolderItem>(JoinPath(path_, listing->Name(static_cast<std::size_t>(index) - 1)));
}

FolderItemPtr FolderItem::TrueItem(std::int32_t index) const { return EntryAt(index); }

FolderItemPtr FolderItem::Item(std::int32_t index) const {
  FolderItemPtr entry = EntryAt(index);
  if (entry == nullptr || !entry->Alias()) return entry;
  char target[PATH_MAX];
  // realpath follows every link on the way and returns a canonical path, which can lie outside
  // this folder. On failure the link item itself comes back, carrying realpath's errno.
  if (realpath(entry->path_.c_str(), target) == nullptr) {
    entry->FailWithErrno();
    return entry;
  }
  return std::make_shared<FolderItem>(target);
}

}  // namespace Platform
