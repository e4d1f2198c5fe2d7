// What a file item tells about itself: kind, flags, sizes, codes, dates.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/files/ExtendedAttributes.h"
#include "platform/files/FolderItem.h"
#include "platform/files/ItemStatusReading.h"
#include "platform/files/PosixPath.h"

namespace Platform {
namespace {

// Rounds down to whole seconds so the nanosecond part stays in [0, 1e9) even before the epoch: a
// time 1.5 s before it becomes {-2, 500000000}.
timespec AsTimespec(FileTime time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  return timespec{static_cast<time_t>(seconds.time_since_epoch().count()), static_cast<long>((time - seconds).count())};
}

}  // namespace

bool FolderItem::Exists() const { return StoredStatusAt(path_).has_value(); }

// Unlike Exists and the kind tests, this records the outcome: 0 on success, otherwise through
// FailWithErrno.
std::optional<ItemStatus> FolderItem::Status() const {
  const auto status = StoredStatusAt(path_);
  if (!status) {
    FailWithErrno();
    return std::nullopt;
  }
  RecordOutcome(0);
  return AsItemStatus(*status);
}

bool FolderItem::Directory() const {
  const auto status = StoredStatusAt(path_);
  return status && AsItemStatus(*status).directory;
}

bool FolderItem::Alias() const {
  const auto status = StoredStatusAt(path_);
  return status && AsItemStatus(*status).alias;
}

// Goes by the name alone, without touching the disk: a leading dot hides an item, and an empty
// name counts as visible.
bool FolderItem::Visible() const { return Name().empty() || Name().front() != '.'; }

bool FolderItem::Locked() const {
  const auto status = StoredStatusAt(path_);
  return status && AsItemStatus(*status).locked;
}

bool FolderItem::SetLocked(bool locked) {
  const auto status = StoredStatusAt(path_);
  if (!status) return FailWithErrno();
  // A symbolic link has no permissions of its own to change.
  if (S_ISLNK(status->stx_mode)) return RecordOutcome(0);
  // Keeps the permission, setuid, setgid and sticky bits and drops the file type bits; locking
  // clears only the owner's write bit, so 0644 becomes 0444 and unlocking 0444 gives 0644.
  const mode_t permissions = status->stx_mode & 07777;
  const mode_t wanted = locked ? (permissions & ~S_IWUSR) : (permissions | S_IWUSR);
  // Nothing to change: chmod is skipped, yet success is still recorded.
  if (wanted == permissions) return RecordOutcome(0);
  return RecordOutcome(chmod(path_.c_str(), wanted) == 0 ? 0 : errno);
}

bool FolderItem::IsVolume() const {
  if (path_ == "/") return true;
  struct statx status {};
  if (statx(AT_FDCWD, path_.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &status) != 0) return false;
  // The mount-root attribute is used only when the kernel reports it in its mask.
  if (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) return (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  // Kernels before 5.8: a mount point lies on another device than its folder.
  struct stat self {
  }, parent{};
  // The item is looked at without following a link, and its parent with following one.
  return lstat(path_.c_str(), &self) == 0 && stat(ParentPath(path_).c_str(), &parent) == 0 &&
         self.st_dev != parent.st_dev;
}

// Returns 0 both for an empty file and on failure; the outcome Status records tells them apart.
std::int64_t FolderItem::Length() const {
  const auto status = Status();
  return status ? status->length : 0;
}

// As with Length, 0 can also mean failure; the recorded outcome says which.
std::int64_t FolderItem::ResourceForkLength() const {
  const auto length = AttributeLength(path_, kResourceForkAttribute);
  if (!length) {
    FailWithErrno();
    return 0;
  }
  RecordOutcome(0);
  return static_cast<std::int64_t>(*length);
}

std::string FolderItem::ResourceFork() const { return AttributeValue(kResourceForkAttribute); }

std::string FolderItem::AttributeValue(const char* attribute) const {
  auto value = ReadAttribute(path_, attribute);
  if (!value) {
    FailWithErrno();
    return {};
  }
  RecordOutcome(0);
  return *value;
}

bool FolderItem::SetResourceFork(const std::string& bytes) {
  return RecordOutcome(WriteAttribute(path_, kResourceForkAttribute, bytes));
}

// Writes empty bytes through SetResourceFork, so its outcome is that write's.
bool FolderItem::RemoveResourceFork() { return SetResourceFork({}); }

std::string FolderItem::MacType() const { return AttributeValue(kTypeAttribute); }

bool FolderItem::SetMacType(const std::string& code) {
  return RecordOutcome(WriteAttribute(path_, kTypeAttribute, code));
}

std::string FolderItem::MacCreator() const { return AttributeValue(kCreatorAttribute); }

bool FolderItem::SetMacCreator(const std::string& code) {
  return RecordOutcome(WriteAttribute(path_, kCreatorAttribute, code));
}

std::optional<FileTime> FolderItem::CreationDate() const {
  const auto status = Status();
  if (!status) return std::nullopt;
  return status->created;
}

void FolderItem::SetCreationDate(FileTime) {}

std::optional<FileTime> FolderItem::ModificationDate() const {
  const auto status = Status();
  if (!status) return std::nullopt;
  return status->modified;
}

bool FolderItem::SetModificationDate(FileTime date) {
  // UTIME_OMIT leaves the access time as it is, so only the modification time is set;
  // AT_SYMLINK_NOFOLLOW sets it on a link itself rather than on its target.
  const timespec times[2] = {{0, UTIME_OMIT}, AsTimespec(date)};
  return RecordOutcome(utimensat(AT_FDCWD, path_.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno);
}

}  // namespace Platform
