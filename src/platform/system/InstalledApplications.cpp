/*
 * Answers by looking at files only. DataFolders builds the XDG search order, and
 * InstalledDesktopEntry takes the first file with the ID. It reads that file's Type, Hidden and
 * TryExec keys. ProgramOnPath scans PATH's absolute folders and also resolves a relative TryExec.
 */
#include "platform/system/InstalledApplications.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/files/UserFolders.h"

namespace Platform {
namespace {

// The absolute entries of a ":"-separated list of folders.
std::vector<std::string> AbsoluteFolders(const std::string& list) {
  // Example: "/usr/bin::bin:/opt" gives "/usr/bin" and "/opt"; empty and relative entries are
  // dropped, and an empty list gives none.
  std::vector<std::string> folders;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = list.find(':', start);
    const std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!folder.empty() && folder.front() == '/') folders.push_back(folder);
    if (end == std::string::npos) return folders;
    start = end + 1;
  }
}

std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  // The data home comes first and is skipped when its path comes back empty.
  if (const std::string home = XdgFolderPath("XDG_DATA_HOME", "/.local/share"); !home.empty()) folders.push_back(home);
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // An unset or empty XDG_DATA_DIRS falls back to the standard default pair.
  const std::string list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share:/usr/share";
  for (std::string& folder : AbsoluteFolders(list)) folders.push_back(std::move(folder));
  return folders;
}

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  // stat follows links, so a link to a program counts; the file must be regular and executable by
  // this process.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

struct DesktopEntryKeys {
  std::string type, hidden, tryExec;
};

// The keys of the [Desktop Entry] group that say whether the entry stands
// for an installed application.
DesktopEntryKeys ReadDesktopEntryKeys(const std::string& path) {
  DesktopEntryKeys keys;
  std::ifstream file(path);
  bool inMainGroup = false;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.front() == '[') {
      // Reading stops at the next group after [Desktop Entry]; a file without that group gives
      // empty keys.
      if (inMainGroup) break;
      inMainGroup = line == "[Desktop Entry]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inMainGroup || equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    // Example: "Type = Application" gives key "Type" and value "Application"; an all-blank key
    // becomes empty, since npos + 1 is 0.
    key.erase(key.find_last_not_of(" \t") + 1);
    const std::size_t valueStart = line.find_first_not_of(" \t", equals + 1);
    const std::string value = valueStart == std::string::npos ? std::string() : line.substr(valueStart);
    // Trailing blanks of a value are kept, and a later duplicate key overwrites an earlier one.
    if (key == "Type") keys.type = value;
    if (key == "Hidden") keys.hidden = value;
    if (key == "TryExec") keys.tryExec = value;
  }
  return keys;
}

bool StandsForInstalledApplication(const std::string& path) {
  const DesktopEntryKeys keys = ReadDesktopEntryKeys(path);
  // The comparisons are exact: "True" or "Application " do not match.
  if (keys.type != "Application" || keys.hidden == "true") return false;
  if (keys.tryExec.empty()) return true;
  return keys.tryExec.front() == '/' ? IsExecutableFile(keys.tryExec) : ProgramOnPath(keys.tryExec) != nullptr;
}

// A name with "/" or an empty one is refused, so the lookup stays inside the applications or PATH
// folder.
bool IsPlainName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

}  // namespace

FolderItemPtr InstalledDesktopEntry(const std::string& desktopFileId) {
  if (!IsPlainName(desktopFileId)) return nullptr;
  for (const std::string& folder : DataFolders()) {
    const std::string path = folder + "/applications/" + desktopFileId;
    struct stat status {};
    // A missing or non-regular file lets the next folder be tried.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    // The first entry of an ID hides the later ones, also when it says
    // the application is not there.
    return StandsForInstalledApplication(path) ? FolderItem::FromPath(path) : nullptr;
  }
  return nullptr;
}

FolderItemPtr ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // Without PATH nothing is found.
  if (!IsPlainName(name) || path == nullptr) return nullptr;
  for (const std::string& folder : AbsoluteFolders(path)) {
    const std::string program = folder + "/" + name;
    if (IsExecutableFile(program)) return FolderItem::FromPath(program);
  }
  return nullptr;
}

}  // namespace Platform
