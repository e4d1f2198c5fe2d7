// What a file item changes on disk: rename, copy, move, delete, create,
// trash, and the exact copies of TreeCopying.h. None of them ever replaces
// an existing item, but CopyFileOver, which replaces a file in one step.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/files/AtomicFile.h"
#include "platform/files/CaseBlindFolders.h"
#include "platform/files/ExtendedAttributes.h"
#include "platform/files/FolderItem.h"
#include "platform/files/FolderListing.h"
#include "platform/files/ItemStatusReading.h"
#include "platform/files/PosixPath.h"
#include "platform/files/RegularFileReading.h"
#include "platform/files/Rename.h"
#include "platform/files/Trash.h"
#include "platform/files/TreeCopying.h"
#include "platform/files/WriteAll.h"

namespace Platform {
namespace {

// Whether an item other than `except` bears the name in the folder,
// letter case ignored, as the original file system would refuse it.
// Returns 0 when the name is free, else EEXIST or the listing's errno.
int NameTaken(const std::string& folder, const std::string& name, const std::string& except = {}) {
  const auto listing = FolderListing::Of(folder);
  if (listing == nullptr) return errno;
  for (const std::string& match : listing->MatchesIgnoringCase(name))
    if (match != except) return EEXIST;
  // The listing may be older than an item made this very moment.
  struct stat status {};
  if (name != except && lstat(JoinPath(folder, name).c_str(), &status) == 0) return EEXIST;
  return 0;
}

// Fills an open copy from its open original, whose status is given: the
// bytes, then the mark and the original's codes and fork while the copy
// may still be written to, then its permissions and dates.
int FillCopy(int original, const struct stat& status, int copy, const CopyMark& mark) {
  int error = CopyAll(original, copy);
  if (error == 0 && mark.attribute != nullptr) error = WriteAttributeOn(copy, mark.attribute, mark.value);
  if (error != 0) return error;
  CopyAttributes(original, copy);
  fchmod(copy, status.st_mode & 07777);
  const timespec times[2] = {status.st_atim, status.st_mtim};
  return futimens(copy, times) == 0 ? 0 : errno;
}

// A copy of the file at `from` with its permissions, codes, fork and
// modification date, written beside `to` and put in its place as a whole.
// The original stays, so the copy is not synced on its own. `seenRegular`
// as for OpenRegularFile.
int CopyWhole(const std::string& from, const std::string& to, AtomicFile::Existing existing, const CopyMark& mark = {},
              bool seenRegular = false) {
  struct stat status {};
  const int source = OpenRegularFile(from, status, seenRegular);
  if (source < 0) return errno;
  int error = 0;
  auto copy = AtomicFile::Begin(to, AtomicFile::Durability::MadeAgainFromItsSource);
  if (copy == nullptr) error = errno;
  if (error == 0) error = FillCopy(source, status, copy->Descriptor(), mark);
  close(source);
  if (error == 0) error = copy->Commit(existing);
  return error;
}

// The same copy written at `to` itself, which must be free; deleted again
// when it fails.
int CopyInPlace(const std::string& from, const std::string& to, const CopyMark& mark, bool seenRegular) {
  struct stat status {};
  const int source = OpenRegularFile(from, status, seenRegular);
  if (source < 0) return errno;
  const int copy = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  int error = copy < 0 ? errno : FillCopy(source, status, copy, mark);
  close(source);
  if (copy < 0) return error;
  if (close(copy) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(to.c_str());
    return error;
  }
  FolderListing::NoteOwnChange(ParentPath(to), LastComponent(to));
  return 0;
}

// True, with EEXIST recorded, where a test has the folder refuse the item's
// name as a disk that ignores case refuses it.
bool RefusedIgnoringCase(const std::string& folder, const FolderItem& item) {
  const int refusal = Testing::CaseBlindRefusal(folder, item.Name());
  return refusal != 0 && !item.RecordOutcome(refusal);
}

}  // namespace

bool FolderItem::SetName(const std::string& name) {
  if (!IsValidName(name) || path_ == "/") return RecordOutcome(EINVAL);
  const std::string current = Name();
  if (name == current) return RecordOutcome(0);
  const std::string folder = ParentPath(path_);
  if (const int taken = NameTaken(folder, name, current); taken != 0) return RecordOutcome(taken);
  std::string renamed = JoinPath(folder, name);
  if (const int error = RenameWithoutReplacing(path_, renamed); error != 0) return RecordOutcome(error);
  FolderListing::NoteOwnChange(folder, name, current);
  path_ = std::move(renamed);
  return RecordOutcome(0);
}

std::string FolderItem::PlaceIn(const FolderItem& destination) const {
  if (!Exists()) {
    RecordOutcome(ENOENT);
    return {};
  }
  const bool intoFolder = destination.Directory();
  std::string target = intoFolder ? JoinPath(destination.path_, Name()) : destination.path_;
  const std::string folder = ParentPath(target);
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    RecordOutcome(ENOENT);
    return {};
  }
  if (const int taken = NameTaken(folder, LastComponent(target)); taken != 0) {
    RecordOutcome(taken);
    return {};
  }
  return target;
}

bool FolderItem::CopyFileTo(const FolderItem& destination) {
  const std::string target = PlaceIn(destination);
  if (target.empty()) return false;
  return RecordOutcome(CopyWhole(path_, target, AtomicFile::Existing::Refuse));
}

bool FolderItem::CopyFileOver(const FolderItem& target) {
  if (!Exists()) return RecordOutcome(ENOENT);
  struct stat status {};
  if (lstat(target.path_.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return RecordOutcome(EISDIR);
  return RecordOutcome(CopyWhole(path_, target.path_, AtomicFile::Existing::ReplaceWithOwnMode));
}

bool FolderItem::MoveFileTo(const FolderItem& destination) {
  std::string target = PlaceIn(destination);
  if (target.empty()) return false;
  if (const int error = RenameWithoutReplacing(path_, target); error != 0) return RecordOutcome(error);
  FolderListing::NoteOwnChange(ParentPath(path_), {}, Name());
  FolderListing::NoteOwnChange(ParentPath(target), LastComponent(target));
  path_ = std::move(target);
  return RecordOutcome(0);
}

bool FolderItem::Delete() {
  struct stat status {};
  if (lstat(path_.c_str(), &status) != 0) return FailWithErrno();
  if (Locked()) return RecordOutcome(EPERM);
  const int result = S_ISDIR(status.st_mode) ? rmdir(path_.c_str()) : unlink(path_.c_str());
  if (result != 0) return FailWithErrno();
  FolderListing::NoteOwnChange(ParentPath(path_), {}, Name());
  return RecordOutcome(0);
}

bool FolderItem::CreateAsFolder() {
  if (path_ == "/") return RecordOutcome(EEXIST);
  if (const int taken = NameTaken(ParentPath(path_), Name()); taken != 0) return RecordOutcome(taken);
  if (mkdir(path_.c_str(), 0777) != 0) return FailWithErrno();
  FolderListing::NoteOwnChange(ParentPath(path_), Name());
  return RecordOutcome(0);
}

bool FolderItem::MoveToTrash() { return RecordOutcome(MoveIntoTrash(path_)); }

StoredLook LookAt(const FolderItem& item) {
  const std::optional<struct statx> status = StoredStatusAt(item.NativePath());
  if (!status) return {};
  return LookOf(AsItemStatus(*status));
}

StoredLook LookOf(const std::optional<ItemStatus>& status) {
  if (!status) return {};
  if (status->alias) return {StoredKind::Link};
  if (status->directory) return {StoredKind::Folder};
  if (status->special) return {StoredKind::Special};
  return {StoredKind::File, status->length};
}

bool IsSpecialFile(const FolderItem& item) { return LookAt(item).kind == StoredKind::Special; }

std::optional<std::string> LinkTarget(const FolderItem& item) {
  struct stat status {};
  if (lstat(item.NativePath().c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
  std::string pointsTo(static_cast<std::size_t>(status.st_size) + 1, '\0');
  const ssize_t length = readlink(item.NativePath().c_str(), pointsTo.data(), pointsTo.size());
  // A link replaced by a longer one meanwhile fills the buffer: it is not
  // taken in part.
  if (length < 0 || static_cast<std::size_t>(length) == pointsTo.size()) return std::nullopt;
  pointsTo.resize(static_cast<std::size_t>(length));
  return pointsTo;
}

bool CopyFileExactly(FolderItem& file, const FolderItem& folder, const CopyMark& mark, CopyPlacement placement,
                     FoundBeforeCopy found) {
  if (!found.realFolder && !folder.Directory()) return file.RecordOutcome(ENOENT);
  if (RefusedIgnoringCase(folder.NativePath(), file)) return false;
  const std::string copy = JoinPath(folder.NativePath(), file.Name());
  return file.RecordOutcome(
      placement == CopyPlacement::WrittenInPlace
          ? CopyInPlace(file.NativePath(), copy, mark, found.regularFile)
          : CopyWhole(file.NativePath(), copy, AtomicFile::Existing::Refuse, mark, found.regularFile));
}

bool CopyLinkExactly(FolderItem& link, const FolderItem& folder) {
  const std::optional<std::string> pointsTo = LinkTarget(link);
  if (!pointsTo) return link.RecordOutcome(link.Alias() ? EAGAIN : EINVAL);
  if (!folder.Directory()) return link.RecordOutcome(ENOENT);
  if (RefusedIgnoringCase(folder.NativePath(), link)) return false;
  FolderItem copy(JoinPath(folder.NativePath(), link.Name()));
  if (symlink(pointsTo->c_str(), copy.NativePath().c_str()) != 0) return link.RecordOutcome(errno);
  if (const std::optional<FileTime> modified = link.ModificationDate()) copy.SetModificationDate(*modified);
  return link.RecordOutcome(0);
}

bool CreateFolderExactly(FolderItem& folder) {
  if (RefusedIgnoringCase(ParentPath(folder.NativePath()), folder)) return false;
  return folder.RecordOutcome(mkdir(folder.NativePath().c_str(), 0777) == 0 ? 0 : errno);
}

}  // namespace Platform
