#include "run/WebFolderPath.h"

#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "platform/files/PosixPath.h"

#include <algorithm>

namespace OptimizeModule {

std::optional<PlaceInWebFolder> LocateInWebFolder(std::string_view absolutePath) {
  const auto webFolder = Platform::NormalisedPath(GlobalThings::thisWebFolderPath);
  const auto path = Platform::NormalisedPath(absolutePath);
  if (!webFolder || !path || !GlobalThings::IsInsideWebFolder(*path)) return std::nullopt;
  // Both paths are normalised and the item's begins with the web folder's
  // components, so the web folder's name is the component that ends after
  // as many "/" as the web folder's path holds.
  const auto depth = std::count(webFolder->begin(), webFolder->end(), '/');
  if (*webFolder == "/") return PlaceInWebFolder{0, path->substr(1)};
  std::size_t nameStart = 0, nameEnd = 0;
  for (std::ptrdiff_t component = 0; component < depth; ++component) {
    nameStart = nameEnd + 1;
    nameEnd = std::min(path->find('/', nameStart), path->size());
  }
  PlaceInWebFolder place;
  place.namePosition = static_cast<std::int32_t>(nameStart + 1);
  if (nameEnd < path->size()) place.below = path->substr(nameEnd + 1);
  return place;
}

std::string PathBelowWebFolder(std::string_view absolutePath) {
  const auto place = LocateInWebFolder(absolutePath);
  return place ? place->below : std::string();
}

Platform::FolderItemPtr DuplicateItemAt(const std::string& below) {
  return GlobalThings::DuplicateCounterpartBelow(below);
}

std::string LogLabel(const Platform::FolderItem& file) {
  if (const auto place = LocateInWebFolder(file.NativePath())) {
    return GlobalThings::WebFolderName + GlobalThings::sep + place->below;
  }
  return file.Name() + "*";
}

}  // namespace OptimizeModule
