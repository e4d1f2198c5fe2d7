// The user's base folders; see UserFolders.h.
#include "platform/files/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Platform {

// HOME is used only when it is absolute. Otherwise the real user's password entry is looked up
// into a 16 KiB buffer, and a failed lookup or a relative folder gives an empty path.
std::string HomeFolderPath() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// For example, with XDG_DATA_HOME unset, HOME=/home/u and fallback "/.local/share", the result is
// "/home/u/.local/share".
std::string XdgFolderPath(const char* variable, const char* fallbackBelowHome) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
  const std::string home = HomeFolderPath();
  return home.empty() ? std::string() : home + fallbackBelowHome;
}

}  // namespace Platform
