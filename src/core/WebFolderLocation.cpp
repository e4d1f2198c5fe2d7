#include "core/WebFolderLocation.h"

#include "core/GlobalThings.h"
#include "platform/files/NameFolding.h"
#include "platform/files/PosixPath.h"
#include "platform/files/SpecialFolder.h"

#include <algorithm>

namespace GlobalThings {
namespace {

// Steps through the non-empty components of an absolute path.
class Components {
 public:
  explicit Components(std::string_view path) : rest_(path) {}

  bool Next(std::string_view& component) {
    while (!rest_.empty() && rest_.front() == '/') rest_.remove_prefix(1);
    if (rest_.empty()) return false;
    const std::size_t end = std::min(rest_.find('/'), rest_.size());
    component = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return true;
  }

 private:
  std::string_view rest_;
};

}  // namespace

bool PathLiesInFolder(std::string_view path, std::string_view folderPath) {
  if (path.empty() || path.front() != '/' || folderPath.empty() || folderPath.front() != '/') return false;
  Components inPath(path), inFolder(folderPath);
  std::string_view folderComponent, pathComponent;
  while (inFolder.Next(folderComponent)) {
    if (!inPath.Next(pathComponent) || !Platform::NamesMatchIgnoringCase(pathComponent, folderComponent)) return false;
  }
  return true;
}

bool IsInsideWebFolder(std::string_view path) { return PathLiesInFolder(path, thisWebFolderPath); }

std::string DuplicateWebFolderPath() {
  if (OptimizerOutputPath.empty() || WebFolderName.empty()) return "";
  return Platform::JoinPath(OptimizerOutputPath, WebFolderName);
}

bool IsInsideDuplicateWebFolder(std::string_view path) { return PathLiesInFolder(path, DuplicateWebFolderPath()); }

std::string VolumeOf(std::string_view path) {
  std::string volume;
  for (const Platform::FolderItemPtr& candidate : Platform::SpecialFolder::Volumes()) {
    const std::string& mountPoint = candidate->NativePath();
    if (mountPoint.size() > volume.size() && PathLiesInFolder(path, mountPoint)) volume = mountPoint;
  }
  return volume;
}

}  // namespace GlobalThings
