#include "page/BackupSizeCheck.h"

#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "core/WebFolderLocation.h"
#include "optimizers/RunTotals.h"
#include "platform/files/SpecialFolder.h"
#include "platform/text/Fields.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"
#include "settings/PrefsSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OptimizeModule {
namespace {

constexpr const char* kBackupFolderName = "Quillmere Backup";

// "Quillmere Backup" itself: null when it is missing, no folder or a link.
Platform::FolderItemPtr BackupFolder() {
  const Platform::FolderItemPtr preferences = Platform::SpecialFolder::Preferences();
  if (!preferences || !preferences->Directory()) return nullptr;
  Platform::FolderItemPtr backup = preferences->Child(kBackupFolderName);
  if (!backup || backup->Alias() || !backup->Directory()) return nullptr;
  return backup;
}

enum class Reach { Present, Missing, Blocked };

struct FolderReached {
  Reach reach;
  Platform::FolderItemPtr folder;
};

// The folder at `components` below `base`. A link, a file or an invalid
// name on the way blocks it; a missing folder is made when `create`.
FolderReached FolderAlong(Platform::FolderItemPtr folder, const std::vector<std::string>& components, bool create) {
  for (const std::string& name : components) {
    Platform::FolderItemPtr next = folder->Child(name);
    if (!next || next->Alias()) return {Reach::Blocked, nullptr};
    if (!next->Exists()) {
      if (!create) return {Reach::Missing, nullptr};
      if (!next->CreateAsFolder()) return {Reach::Blocked, nullptr};
    } else if (!next->Directory()) {
      return {Reach::Blocked, nullptr};
    }
    folder = std::move(next);
  }
  return {Reach::Present, folder};
}

}  // namespace

bool BackupSizeCheckIsOn() {
  return Platform::ControlOf<Platform::CheckBox>("MainWindow", "SmartHandlingOn").Value() &&
         !Platform::ControlOf<Platform::RadioButton>("MainWindow", "SelectAFile").Value() &&
         PrefsSettings::IsOn("FileSize");
}

bool CheckBackupSize(PageCall& call) {
  call.backupFolder.reset();
  const Platform::FolderItemPtr backup = BackupFolder();
  if (!backup) return true;
  // An empty subPath has no fields: a file outside the web folder matches
  // no level. The top level is checked even when no level is counted.
  const std::vector<std::string> fields = Platform::SplitB(call.subPath, GlobalThings::sep);
  const auto count = static_cast<std::int64_t>(fields.size());
  if (count < 1 || (count > 1 && count > std::int64_t{totalLevels} + 1)) return true;
  // The web folder's own backup folder, then the file's folders in it.
  std::vector<std::string> components{GlobalThings::WebFolderName};
  components.insert(components.end(), fields.begin(), fields.end() - 1);
  const FolderReached place = FolderAlong(backup, components, false);
  if (place.reach == Reach::Blocked) return true;
  if (place.reach == Reach::Present) {
    const Platform::FolderItemPtr copy = place.folder->Child(GlobalThings::PageName);
    if (!copy || copy->Directory()) return true;
    // A file whose copy in the duplicate holds no run's result yet is taken
    // whatever its size.
    if (copy->Exists() && !copy->Alias() && copy->Length() == call.sourceFile->Length() &&
        !UnoptimizedCopy::AwaitsOptimizing(GlobalThings::DuplicateCounterpartBelow(call.subPath)))
      return false;
  }
  call.backupFolder = std::move(components);
  return true;
}

void UpdateBackupCopy(const PageCall& call) {
  if (!call.backupFolder || call.outcome != OutputOutcome::Written) return;
  const Platform::FolderItemPtr backup = BackupFolder();
  if (!backup) return;
  const FolderReached place = FolderAlong(backup, *call.backupFolder, true);
  if (place.reach != Reach::Present) return;
  const Platform::FolderItemPtr copy = place.folder->Child(GlobalThings::PageName);
  if (!copy || copy->Directory()) return;
  if (copy->Exists()) {
    if (!copy->Alias()) copy->SetLocked(false);
    copy->Delete();
  }
  call.sourceFile->CopyFileTo(*place.folder);
}

}  // namespace OptimizeModule
