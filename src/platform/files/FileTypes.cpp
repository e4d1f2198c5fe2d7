/*
 * Keeps every registered type in one process-wide map keyed by name, and tests folder items
 * against a type's extensions. FindFileType points into that map, and a later registration under
 * the same name overwrites the pointed-to value.
 */
#include "platform/files/FileTypes.h"

#include "platform/files/NameFolding.h"

#include <algorithm>
#include <map>

namespace Platform {
namespace {

std::map<std::string, FileType>& Registry() {
  static std::map<std::string, FileType> types;
  return types;
}

bool EndsWithIgnoringCase(const std::string& name, const std::string& ending) {
  // The size check guards substr: "a.HTML" with ".html" compares its last five bytes.
  return name.size() >= ending.size() &&
         NamesMatchIgnoringCase(std::string_view(name).substr(name.size() - ending.size()), ending);
}

}  // namespace

void RegisterFileType(const FileType& type) { Registry()[type.name] = type; }

const FileType* FindFileType(const std::string& name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

bool FileTypeCovers(const FileType& type, const FolderItem& item) {
  // A type with extensions never covers a folder, even one whose name ends in one of them.
  if (type.extensions.empty()) return true;
  if (item.Directory()) return false;
  const std::string name = item.Name();
  return std::any_of(type.extensions.begin(), type.extensions.end(),
                     [&](const std::string& extension) { return EndsWithIgnoringCase(name, extension); });
}

}  // namespace Platform
