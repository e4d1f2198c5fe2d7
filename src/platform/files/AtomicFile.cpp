// Atomic file writing; see AtomicFile.h.
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/files/FolderListing.h"
#include "platform/files/PosixPath.h"
#include "platform/files/RegularFileReading.h"
#include "platform/files/Rename.h"
#include "platform/files/WriteAll.h"

namespace Platform {
namespace {

// Leaves room for the prefix and suffix within the 255 bytes of a name.
constexpr std::size_t kMaxNameInTemporary = 200;

// Builds "." + up to 200 bytes of the target name + "." + 8 hex digits of seed + 4 hex digits of
// counter + decimal pid + ".tmp", which stays under 255 bytes.
std::string TemporaryName(const std::string& targetName) {
  // The atomic counter gives each thread's call its own value; only its low 16 bits are used, so
  // it repeats after 65536 names.
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  static const int process = static_cast<int>(getpid());
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08x%04x%d", seed, counter++ & 0xFFFF, process);
  // A leading "." keeps the temporary out of the system's walks of visible files.
  std::string name = ".";
  name.append(targetName, 0, kMaxNameInTemporary);
  name.append(suffix);
  name.append(".tmp");
  return name;
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::Begin(const std::string& targetPath, Durability durability) {
  const std::string folder = ParentPath(targetPath);
  const std::string name = LastComponent(targetPath);
  if (folder.empty() || !IsValidName(name)) {
    errno = EINVAL;
    return nullptr;
  }
  // O_EXCL makes open fail with EEXIST when the name is already taken, and the next attempt takes
  // the next counter value. After 100 collisions errno is still EEXIST from the last open.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporaryPath = JoinPath(folder, TemporaryName(name));
    // 0666 less the umask: a new file gets the permissions any new file gets.
    const int descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      return std::unique_ptr<AtomicFile>(new AtomicFile(targetPath, temporaryPath, descriptor, durability));
    }
    // Any other failure of open returns at once, with errno as open left it.
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

AtomicFile::AtomicFile(std::string targetPath, std::string temporaryPath, int descriptor, Durability durability)
    : targetPath_(std::move(targetPath)),
      temporaryPath_(std::move(temporaryPath)),
      descriptor_(descriptor),
      durability_(durability) {}

// Removes a temporary that was never committed; after Commit descriptor_ is -1, so this does
// nothing.
AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  unlink(temporaryPath_.c_str());
  descriptor_ = -1;
}

int AtomicFile::Write(std::string_view bytes) { return WriteAll(descriptor_, bytes); }

// The target's mode bits, including setuid, setgid and sticky, go to the temporary only when a
// regular file stands there; a failed fchmod is ignored. An fsync error is kept ahead of a close
// error.
int AtomicFile::Commit(Existing existing) {
  struct stat target {};
  if (existing == Existing::Replace && stat(targetPath_.c_str(), &target) == 0 && S_ISREG(target.st_mode))
    fchmod(descriptor_, target.st_mode & 07777);
  int error = durability_ == Durability::Synced && fsync(descriptor_) != 0 ? errno : 0;
  if (close(descriptor_) != 0 && error == 0) error = errno;
  // Marked closed before the rename, so neither Discard nor the destructor closes the descriptor a
  // second time.
  descriptor_ = -1;
  if (error == 0) {
    // Replace and ReplaceWithOwnMode both use plain rename; Refuse uses RenameWithoutReplacing,
    // which returns the errno itself.
    error = existing != Existing::Refuse ? (rename(temporaryPath_.c_str(), targetPath_.c_str()) == 0 ? 0 : errno)
                                         : RenameWithoutReplacing(temporaryPath_, targetPath_);
  }
  if (error != 0) {
    unlink(temporaryPath_.c_str());
    return error;
  }
  // Reports both the target name and the temporary's name to FolderListing for the target's
  // folder.
  FolderListing::NoteOwnChange(ParentPath(targetPath_), LastComponent(targetPath_), LastComponent(temporaryPath_));
  return 0;
}

int WriteFileAtomically(const std::string& path, std::string_view bytes, AtomicFile::Durability durability,
                        AtomicFile::Existing existing) {
  auto file = AtomicFile::Begin(path, durability);
  if (file == nullptr) return errno;
  // On a failed write, file goes out of scope and its destructor removes the temporary.
  if (const int error = file->Write(bytes); error != 0) return error;
  return file->Commit(existing);
}

int ReplaceWithCopyOf(const std::string& sourcePath, const std::string& targetPath) {
  struct stat status {};
  const int source = OpenRegularFile(sourcePath, status);
  if (source < 0) return errno;
  auto file = AtomicFile::Begin(targetPath, AtomicFile::Durability::MadeAgainFromItsSource);
  // errno is captured here, before close(source) can change it.
  int error = file == nullptr ? errno : CopyAll(source, file->Descriptor());
  close(source);
  // A failed CopyAll skips Commit, and the destructor removes the partial temporary.
  if (error == 0) error = file->Commit(AtomicFile::Existing::Replace);
  return error;
}

int SyncFileSystemOf(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  // syncfs flushes the whole file system that holds the descriptor's file, not just that file.
  const int error = syncfs(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  return error;
}

}  // namespace Platform
