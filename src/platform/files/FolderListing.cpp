// Listing and caching folder entries; see FolderListing.h.
#include "platform/files/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <list>
#include <mutex>
#include <unordered_map>

#include "platform/files/NameFolding.h"

namespace Platform {
namespace {

// A run walks the web folder and its duplicate several times over (the
// folders' walk, the counting walk, the handling walk, the pairing of each
// file's output folder): the listings of both trees are kept, so that each
// is read once while it stays unchanged. The names held are bounded too
// (some tens of megabytes at most), lest a few huge folders stay in memory.
constexpr std::size_t kCachedFolders = 8192;
constexpr std::size_t kCachedNames = 200000;

std::chrono::nanoseconds AsDuration(const timespec& t) {
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The kernel stamps changes from its coarse clock, which ticks once per
// jiffy (1 to 10 ms); twice that tick leaves room for the stamp lagging.
std::chrono::nanoseconds TimestampGranularity() {
  static const std::chrono::nanoseconds granularity = [] {
    timespec tick{};
    if (clock_getres(CLOCK_REALTIME_COARSE, &tick) != 0) return std::chrono::nanoseconds(std::chrono::milliseconds(20));
    return std::max<std::chrono::nanoseconds>(2 * AsDuration(tick), std::chrono::milliseconds(2));
  }();
  return granularity;
}

struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  std::chrono::nanoseconds changed{};
  bool operator==(const FolderStamp&) const = default;
};

FolderStamp StampOf(const struct stat& status) { return {status.st_dev, status.st_ino, AsDuration(status.st_ctim)}; }

std::chrono::nanoseconds RealTimeNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return AsDuration(now);
}

struct CachedListing {
  FolderStamp stamp;
  std::chrono::nanoseconds listedAt{};
  // Whether the program's own changes were applied since it was read.
  bool ownChanges = false;
  std::shared_ptr<FolderListing> listing;

  bool HoldsFor(const FolderStamp& current, std::chrono::nanoseconds now) const {
    if (stamp != current) return false;
    if (ownChanges) return now - listedAt <= TimestampGranularity();
    return listedAt - stamp.changed > TimestampGranularity();
  }
};

std::shared_ptr<FolderListing> ReadFolder(const std::string& folderPath) {
  DIR* folder = opendir(folderPath.c_str());
  if (folder == nullptr) return nullptr;
  std::vector<FolderEntry> entries;
  errno = 0;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") entries.push_back({std::string(name), FoldedName(name)});
  }
  const int readError = errno;
  closedir(folder);
  if (readError != 0) {
    errno = readError;
    return nullptr;
  }
  return std::make_shared<FolderListing>(std::move(entries));
}

// A small least-recently-used cache of listings by folder path. File items
// may be used from a worker thread as well as the UI thread, hence the lock.
class ListingCache {
 public:
  std::shared_ptr<const FolderListing> Get(const std::string& folderPath, bool followsLink) {
    struct stat status {};
    if ((followsLink ? stat(folderPath.c_str(), &status) : lstat(folderPath.c_str(), &status)) != 0) return nullptr;
    if (!S_ISDIR(status.st_mode)) {
      errno = ENOTDIR;
      return nullptr;
    }
    const FolderStamp stamp = StampOf(status);
    const std::chrono::nanoseconds now = RealTimeNow();

    std::lock_guard lock(mutex_);
    if (auto found = byPath_.find(folderPath); found != byPath_.end()) {
      order_.splice(order_.begin(), order_, found->second);
      const CachedListing& cached = found->second->second;
      if (cached.HoldsFor(stamp, now)) return cached.listing;
    }
    auto listing = ReadFolder(folderPath);
    if (listing == nullptr) return nullptr;
    Store(folderPath, CachedListing{stamp, now, false, listing});
    return listing;
  }

  // A listing past its window is left alone: the change moved the
  // folder's stamp, so the next Get reads the folder again.
  void NoteOwnChange(const std::string& folderPath, std::string_view added, std::string_view removed) {
    // A folder no listing is held for is not looked at: most of those a
    // copy walk fills are never listed.
    if (!Holds(folderPath)) return;
    struct stat status {};
    const bool isFolder = stat(folderPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    const std::chrono::nanoseconds now = RealTimeNow();

    std::lock_guard lock(mutex_);
    const auto found = byPath_.find(folderPath);
    if (found == byPath_.end()) return;
    CachedListing& cached = found->second->second;
    if (!isFolder || now - cached.listedAt > TimestampGranularity()) return;
    // A listing handed out stays as it was for its holders.
    if (cached.listing.use_count() > 1) cached.listing = std::make_shared<FolderListing>(*cached.listing);
    cachedNames_ -= cached.listing->Count();
    if (!removed.empty()) cached.listing->Remove(removed);
    if (!added.empty()) cached.listing->Add(added);
    cachedNames_ += cached.listing->Count();
    cached.stamp = StampOf(status);
    cached.ownChanges = true;
  }

 private:
  using Entry = std::pair<std::string, CachedListing>;

  bool Holds(const std::string& folderPath) {
    std::lock_guard lock(mutex_);
    return byPath_.contains(folderPath);
  }

  void Store(const std::string& folderPath, CachedListing cached) {
    cachedNames_ += cached.listing->Count();
    if (auto found = byPath_.find(folderPath); found != byPath_.end()) {
      cachedNames_ -= found->second->second.listing->Count();
      found->second->second = std::move(cached);
    } else {
      order_.emplace_front(folderPath, std::move(cached));
      byPath_[folderPath] = order_.begin();
    }
    // The listing just stored stays, however large.
    while (order_.size() > 1 && (order_.size() > kCachedFolders || cachedNames_ > kCachedNames)) {
      cachedNames_ -= order_.back().second.listing->Count();
      byPath_.erase(order_.back().first);
      order_.pop_back();
    }
  }

  std::mutex mutex_;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byPath_;
  std::size_t cachedNames_ = 0;  // the entries of the listings held
};

bool InListingOrder(const FolderEntry& a, const FolderEntry& b) {
  return a.folded != b.folded ? a.folded < b.folded : a.name < b.name;
}

ListingCache& Cache() {
  static ListingCache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const FolderListing> FolderListing::Of(const std::string& folderPath) {
  return Cache().Get(folderPath, true);
}

std::shared_ptr<const FolderListing> FolderListing::OfFolderAsStored(const std::string& folderPath) {
  return Cache().Get(folderPath, false);
}

void FolderListing::NoteOwnChange(const std::string& folderPath, std::string_view added, std::string_view removed) {
  Cache().NoteOwnChange(folderPath, added, removed);
}

FolderListing::FolderListing(std::vector<FolderEntry> entries) : entries_(std::move(entries)) {
  std::sort(entries_.begin(), entries_.end(), InListingOrder);
}

std::vector<std::string> FolderListing::MatchesIgnoringCase(std::string_view name) const {
  const std::string folded = FoldedName(name);
  const auto first =
      std::lower_bound(entries_.begin(), entries_.end(), folded,
                       [](const FolderEntry& entry, const std::string& key) { return entry.folded < key; });
  std::vector<std::string> matches;
  for (auto entry = first; entry != entries_.end() && entry->folded == folded; ++entry) matches.push_back(entry->name);
  return matches;
}

std::vector<FolderEntry>::const_iterator FolderListing::PlaceOf(const FolderEntry& entry) const {
  return std::lower_bound(entries_.begin(), entries_.end(), entry, InListingOrder);
}

bool FolderListing::Holds(std::string_view name) const {
  const FolderEntry entry{std::string(name), FoldedName(name)};
  const auto place = PlaceOf(entry);
  return place != entries_.end() && place->name == entry.name;
}

void FolderListing::Add(std::string_view name) {
  FolderEntry entry{std::string(name), FoldedName(name)};
  const auto place = PlaceOf(entry);
  if (place == entries_.end() || place->name != entry.name) entries_.insert(place, std::move(entry));
}

void FolderListing::Remove(std::string_view name) {
  const FolderEntry entry{std::string(name), FoldedName(name)};
  const auto place = PlaceOf(entry);
  if (place != entries_.end() && place->name == entry.name) entries_.erase(place);
}

}  // namespace Platform
