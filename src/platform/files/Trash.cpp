// Moving items into the freedesktop.org trash; see Trash.h.
#include "platform/files/Trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "platform/files/PosixPath.h"
#include "platform/files/Rename.h"
#include "platform/files/UserFolders.h"

namespace Platform {
namespace {

// Makes the folder and every missing ancestor with mode 0700, parents first. It returns 0 when the
// path ends as a folder, ENOTDIR when an existing item along the way is not a folder, and ENOENT
// when no parent is left. EEXIST counts as success, since something else may create the folder in
// between.
int MakeFolderChain(const std::string& path) {
  if (path.empty()) return ENOENT;
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
  if (const int error = MakeFolderChain(ParentPath(path)); error != 0) return error;
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// The original path as the trash info file holds it: escaped as a URI path.
std::string EscapedPath(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string escaped;
  for (const unsigned char c : path) {
    // Letters, digits and the listed marks pass through unchanged. Every other byte, including
    // each byte of a multibyte character, becomes % and two uppercase hex digits; a space (0x20)
    // becomes "%20".
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("/-_.~!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
    if (plain) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0xF];
    }
  }
  return escaped;
}

// The deletion date is local time with no zone, as YYYY-MM-DDThh:mm:ss.
std::string TrashInfo(const std::string& originalPath) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  return "[Trash Info]\nPath=" + EscapedPath(originalPath) + "\nDeletionDate=" + date + "\n";
}

// Claims a name in the trash by creating its info file, which the
// freedesktop.org standard makes the lock on the name. Returns the descriptor, or -1.
int ClaimTrashName(const std::string& infoFolder, const std::string& name, std::string& claimed) {
  // Tries the name, then name.2, name.3 and so on up to name.9999. O_EXCL makes a taken name fail
  // with EEXIST, so two trashings never share one. Any other open error stops the search at once
  // with that errno. For example, if "a.txt" is taken, "a.txt.2" is tried next.
  for (int attempt = 1; attempt < 10000; ++attempt) {
    claimed = attempt == 1 ? name : name + "." + std::to_string(attempt);
    const std::string infoPath = JoinPath(infoFolder, claimed + ".trashinfo");
    const int descriptor = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::string TrashFolderPath() {
  const std::string data = XdgFolderPath("XDG_DATA_HOME", "/.local/share");
  return data.empty() ? std::string() : data + "/Trash";
}

int MoveIntoTrash(const std::string& path) {
  struct stat item {};
  if (lstat(path.c_str(), &item) != 0) return errno;
  // Only reached once lstat has succeeded, so a missing path reports its own errno.
  if (path == "/") return EINVAL;
  const std::string trash = TrashFolderPath();
  if (trash.empty()) return ENOENT;
  const std::string files = trash + "/files", info = trash + "/info";
  if (const int error = MakeFolderChain(files); error != 0) return error;
  if (const int error = MakeFolderChain(info); error != 0) return error;
  struct stat trashStatus {};
  // The item is renamed into files/, which cannot cross file systems, so this is checked before
  // any info file is claimed.
  if (stat(files.c_str(), &trashStatus) != 0) return errno;
  if (trashStatus.st_dev != item.st_dev) return EXDEV;

  std::string name;
  const int descriptor = ClaimTrashName(info, LastComponent(path), name);
  if (descriptor < 0) return errno;
  const std::string infoPath = JoinPath(info, name + ".trashinfo");
  const std::string record = TrashInfo(path);
  // A short write counts as EIO. The record is synced to disk before the item moves, and only the
  // first error is kept.
  int error = write(descriptor, record.data(), record.size()) == static_cast<ssize_t>(record.size()) ? 0 : EIO;
  if (fsync(descriptor) != 0 && error == 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  // Refuses to overwrite anything that has appeared under the claimed name in files/ since.
  if (error == 0) error = RenameWithoutReplacing(path, JoinPath(files, name));
  // Any failure removes the claimed info file, which frees the name and leaves the trash as it
  // was.
  if (error != 0) unlink(infoPath.c_str());
  return error;
}

}  // namespace Platform
