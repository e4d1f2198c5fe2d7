#include "settings/Exclusions.h"

#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "settings/PrefsSettings.h"

namespace GlobalThings {
namespace {

constexpr int kNestedLevels = 5;
const char* const kEntrySeparator = "\x0C";

std::string Unescaped(std::string_view text) {
  // Asked for every file a run meets, and most lists hold no escapes.
  if (text.find("!@") == std::string_view::npos) return std::string(text);
  return Platform::ReplaceAllB(Platform::ReplaceAllB(text, "!@{", "["), "!@}", "]");
}

// The folder whose contents the walk up from `path` stays in: the web
// folder or the duplicate web folder; empty for an item outside both.
std::string BoundingFolderOf(std::string_view path) {
  if (IsInsideWebFolder(path)) return thisWebFolderPath;
  if (IsInsideDuplicateWebFolder(path)) return DuplicateWebFolderPath();
  return "";
}

bool LiesBelow(const Platform::FolderItem& folder, const std::string& boundingFolder) {
  if (boundingFolder.empty()) return true;
  const std::string path = folder.NativePath();
  return PathLiesInFolder(path, boundingFolder) && !PathLiesInFolder(boundingFolder, path);
}

}  // namespace

bool IsExcludedName(const std::string& name) {
  if (name.empty()) return false;
  const int comparison = PrefsSettings::IsOn("CaseSensitive") ? Platform::kBinaryCompare : Platform::kTextCompare;
  for (const std::string& entry : Platform::SplitB(ExcludedFilesFolders, kEntrySeparator)) {
    if (Platform::StrComp(Unescaped(entry), name, comparison) == 0) return true;
  }
  return false;
}

bool ExcludeNestedFiles(const Platform::FolderItemPtr& file) {
  if (!file) throw Platform::NilObjectException("no file to test against the excluded folders");
  ExcludedFilesFolders = Unescaped(ExcludedFilesFolders);
  const int levels = PrefsSettings::IsOn("NestedFolders") ? kNestedLevels : 1;
  const std::string boundingFolder = BoundingFolderOf(file->NativePath());
  Platform::FolderItemPtr folder = file->Parent();
  for (int level = 1; level <= levels && folder && LiesBelow(*folder, boundingFolder); ++level) {
    if (IsExcludedName(folder->Name())) return true;
    folder = folder->Parent();
  }
  return false;
}

}  // namespace GlobalThings
