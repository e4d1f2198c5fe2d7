// Path helpers for file items; see PosixPath.h.
#include "platform/files/PosixPath.h"

#include <algorithm>

namespace Platform {

// Empty components from repeated or trailing slashes are dropped: "/a//b/" gives "/a/b", and "//"
// gives "/".
std::optional<std::string> NormalisedPath(std::string_view path) {
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::string normalised;
  std::size_t start = 0;
  while (start < path.size()) {
    // Past the last slash, find returns npos; the min turns it into the size, so the last
    // component ends the loop.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view component = path.substr(start, end - start);
    if (component == "." || component == "..") return std::nullopt;
    if (!component.empty()) {
      normalised += '/';
      normalised += component;
    }
    start = end + 1;
  }
  return normalised.empty() ? std::string("/") : normalised;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  // A slash is added only when the folder lacks one, so ("/", "x") gives "/x", not "//x".
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

std::string LastComponent(std::string_view path) {
  if (path == "/") return {};
  // Without any slash, rfind gives npos, npos + 1 wraps to 0, and the whole text is returned.
  return std::string(path.substr(path.rfind('/') + 1));
}

std::string ParentPath(std::string_view path) {
  if (path == "/") return {};
  const std::size_t slash = path.rfind('/');
  // "/a" has its slash at 0 and gives "/"; "/a/b" gives "/a".
  return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

bool IsValidName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace Platform
