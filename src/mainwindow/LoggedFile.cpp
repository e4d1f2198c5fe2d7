/*
 * The label is split at each slash, and IsValidName checks every piece; the first rejected piece
 * returns null. Only after that is saveFolder + label built. For example, "css/site.css" checks
 * "css" and then "site.css".
 */
#include "mainwindow/LoggedFile.h"

#include "platform/files/PosixPath.h"

#include <string_view>

namespace LoggedFile {

Platform::FolderItemPtr Resolve(const std::string& saveFolder, const std::string& label) {
  std::string_view rest = label;
  for (;;) {
    const std::size_t end = rest.find('/');
    if (!Platform::IsValidName(rest.substr(0, end))) return nullptr;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return Platform::FolderItem::FromPath(saveFolder + label);
}

}  // namespace LoggedFile
