// Special folders and volumes; see SpecialFolder.h.
#include "platform/files/SpecialFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/files/PosixPath.h"
#include "platform/files/Trash.h"
#include "platform/files/UserFolders.h"

namespace Platform::SpecialFolder {
namespace {

// Set only by ScopedApplicationFolder. While it holds a path, ApplicationFolder answers that path
// instead of the running program's folder.
std::optional<std::string> applicationFolderForTests;

// Null for any path NormalisedPath refuses, such as a relative one or one naming ".."; each caller
// passes that null on.
FolderItemPtr ItemAt(const std::string& path) {
  const auto normalised = NormalisedPath(path);
  return normalised ? std::make_shared<FolderItem>(*normalised) : nullptr;
}

// A folder named in user-dirs.dirs: XDG_<KEY>_DIR="$HOME/..." or an
// absolute path, one per line.
std::string UserDirectory(const std::string& key, const std::string& home) {
  // A missing file reads no lines, and the answer is then empty.
  std::ifstream file(XdgFolderPath("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
  const std::string prefix = "XDG_" + key + "_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    // Only a line that starts with the prefix and ends in a quote counts. The size check keeps out
    // a line that is the prefix alone, whose last quote is the opening one. The first matching
    // line wins.
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') continue;
    const std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    // For XDG_DESKTOP_DIR="$HOME/Desk", the value is "$HOME/Desk"; its five characters of "$HOME"
    // are replaced by home. A quoted relative path is skipped.
    if (value.rfind("$HOME", 0) == 0) return home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

FolderItemPtr UserFolder(const std::string& key, const std::string& fallbackName) {
  const std::string home = HomeFolderPath();
  if (home.empty()) return nullptr;
  const std::string configured = UserDirectory(key, home);
  // With no usable configured value, home plus the fallback name is used, for example home +
  // "/Desktop".
  return ItemAt(configured.empty() ? home + "/" + fallbackName : configured);
}

// Makes the folder when missing, then makes sure it is a real folder (not
// a link someone planted), ours and closed to everyone else.
bool IsPrivateFolder(const std::string& path, bool create) {
  // EEXIST is accepted so that a folder already there goes on to the checks below.
  if (create && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat status {};
  // lstat sees a link at the path as a link, which is refused; the owner must be the real user id.
  if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid()) return false;
  // Any group or other bits are taken away, so 0755 becomes 0700; a failing chmod refuses the
  // folder.
  return (status.st_mode & 077) == 0 || chmod(path.c_str(), 0700) == 0;
}

// Mount points in /proc/self/mountinfo escape blanks and the like as \ooo.
std::string UnescapedMountPoint(const std::string& field) {
  std::string path;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash with three characters after it is read as an octal escape: "\040" gives a space.
    // A backslash nearer the end is kept as it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      path += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else {
      path += field[i];
    }
  }
  return path;
}

}  // namespace

FolderItemPtr Preferences() { return ItemAt(XdgFolderPath("XDG_CONFIG_HOME", "/.config")); }

FolderItemPtr Desktop() { return UserFolder("DESKTOP", "Desktop"); }

FolderItemPtr Documents() { return UserFolder("DOCUMENTS", "Documents"); }

FolderItemPtr Temporary() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // The runtime folder itself must already be private; it is never created.
  if (runtime != nullptr && runtime[0] == '/' && IsPrivateFolder(runtime, false)) {
    const std::string path = std::string(runtime) + "/quillmere";
    if (IsPrivateFolder(path, true)) return ItemAt(path);
  }
  // Without a runtime folder of the user's, the user's own cache folder: a
  // shared folder such as /tmp lets anyone plant the name first.
  const std::string cache = XdgFolderPath("XDG_CACHE_HOME", "/.cache");
  if (cache.empty()) return nullptr;
  std::error_code ignored;
  // Errors here are ignored: when the cache folder could not be made, IsPrivateFolder below fails
  // and null is returned.
  std::filesystem::create_directories(cache, ignored);
  const std::string path = cache + "/quillmere";
  return IsPrivateFolder(path, true) ? ItemAt(path) : nullptr;
}

FolderItemPtr Trash() {
  const std::string trash = TrashFolderPath();
  // Trashed items lie in the files subfolder of the trash folder.
  return trash.empty() ? nullptr : ItemAt(trash + "/files");
}

FolderItemPtr Sites() {
  const std::string home = HomeFolderPath();
  return home.empty() ? nullptr : ItemAt(home + "/public_html");
}

FolderItemPtr ApplicationFolder() {
  if (applicationFolderForTests) return ItemAt(*applicationFolderForTests);
  char program[PATH_MAX];
  // readlink writes no terminating NUL, so the returned length builds the string; one byte of the
  // buffer is held back.
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return nullptr;
  // The folder holding the executable that /proc/self/exe names.
  return ItemAt(ParentPath(std::string(program, static_cast<std::size_t>(length))));
}

// The exchange keeps the earlier override, which the destructor restores, so nested scopes unwind
// in order.
ScopedApplicationFolder::ScopedApplicationFolder(const std::string& path)
    : previous_(std::exchange(applicationFolderForTests, path)) {}

ScopedApplicationFolder::~ScopedApplicationFolder() { applicationFolderForTests = previous_; }

std::vector<FolderItemPtr> Volumes() {
  // The root comes first, so when its own mount line appears later it is skipped as already known.
  std::vector<FolderItemPtr> volumes{ItemAt("/")};
  std::ifstream mounts("/proc/self/mountinfo");
  for (std::string line; std::getline(mounts, line);) {
    // Fields: mount id, parent id, device, root, mount point, ...
    std::istringstream fields(line);
    std::string skipped, mountPoint;
    // The fifth field is the mount point, still escaped.
    fields >> skipped >> skipped >> skipped >> skipped >> mountPoint;
    FolderItemPtr volume = ItemAt(UnescapedMountPoint(mountPoint));
    // A mount point NormalisedPath refuses counts as known and is skipped. A path mounted more
    // than once is kept only once, found by comparing native paths with a linear scan.
    const bool known = volume == nullptr || std::any_of(volumes.begin(), volumes.end(), [&](const FolderItemPtr& v) {
                         return v->NativePath() == volume->NativePath();
                       });
    if (!known) volumes.push_back(std::move(volume));
  }
  return volumes;
}

}  // namespace Platform::SpecialFolder
