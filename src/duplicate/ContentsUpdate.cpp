// The first pass of a synchronise: the web folder walked, each folder
// beside its counterpart in the duplicate web folder, and the duplicate
// brought in step with it. A missing folder is made (so two whose names
// differ only in letter case both have theirs), a folder whose name
// differs in letter case is renamed while the Preferences ask for it (the
// duplicate web folder itself never), each file goes to UpdateFile and each
// link to UpdateLink, which copies it as a link; hidden files and links are
// taken only while hidden files are copied; hidden folders always.
//
// A folder's own entry comes before those of its items, which follow in
// item order, depth first. An entry is written only for what succeeded; a
// failure writes its own line and the walk goes on. An error raised inside
// a level ends that level only, a stack overflow with its message.
#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "duplicate/SyncLog.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <cerrno>
#include <utility>

namespace {

bool NamedLikeTheWebFolder(const Platform::FolderItem& folder) {
  return Platform::SameText(folder.Name(), GlobalThings::WebFolderName);
}

}  // namespace

void DupWebFolderThread::UpdateDuplicateWebFolderContents(const Platform::FolderItemPtr& original,
                                                          const Platform::FolderItemPtr& duplicateParent) {
  if (!original || !duplicateParent) return;
  // The duplicate web folder is the one the operation checked, by its handle,
  // so that a change of its name is seen by every later pass.
  Platform::FolderItemPtr duplicate =
      original == f2 && duplicateParent == dest1
          ? dest2
          : GlobalThings::CounterpartIn(*duplicateParent, *original->Parent(), original->Name());
  UpdateFolder(original, duplicateParent, std::move(duplicate));
}

void DupWebFolderThread::UpdateFolder(const Platform::FolderItemPtr& original,
                                      const Platform::FolderItemPtr& duplicateParent,
                                      Platform::FolderItemPtr duplicate) {
  MainWindow& window = MainWindow::instance();
  try {
    Platform::CheckStack();
    const Platform::Date levelStart = Platform::Date::Now();
    if (!duplicateParent || !duplicate) return;
    const Platform::FolderItemPtr folder = BringFolderInStep(*original, duplicateParent, std::move(duplicate));
    if (!folder) return;
    const std::vector<Platform::FolderItemPtr> items = FolderSnapshot(*original);
    if (original->LastErrorCode() != 0) {
      ReportUnreadable(*original);
      return;
    }
    for (const Platform::FolderItemPtr& item : items) {
      if (window.StopButtonPressed) return;
      ++GlobalThings::CountedWebFolderItems;
      window.ProgressBar1.SetValue(GlobalThings::CountedWebFolderItems);
      window.FilesProcessingNumber.SetText(Platform::Str(GlobalThings::CountedWebFolderItems));
      // One look at the item tells its kind and its date.
      const std::optional<Platform::ItemStatus> status = item->Status();
      const Platform::StoredKind kind = Platform::LookOf(status).kind;
      if (kind == Platform::StoredKind::Folder) {
        Platform::FolderItemPtr counterpart = GlobalThings::CounterpartIn(*folder, *original, item->Name());
        if (!counterpart) {
          ReportUnreadable(*folder);
          return;
        }
        UpdateFolder(item, folder, std::move(counterpart));
      } else if (item->Visible() || GlobalThings::CopyHiddenFiles) {
        const std::optional<Platform::FileTime> modified =
            status ? std::optional<Platform::FileTime>(status->modified) : std::nullopt;
        const bool goOn = kind == Platform::StoredKind::Link
                              ? UpdateLink(item, *original, *folder)
                              : UpdateFile(item, modified, *original, *folder, levelStart);
        if (!goOn) return;
      }
      Platform::Thread::Yield();
    }
  } catch (const Platform::StackOverflowException&) {
    ShowStackOverflow();
  } catch (...) {
    Platform::RethrowIfUnwinding();
  }
}

Platform::FolderItemPtr DupWebFolderThread::BringFolderInStep(const Platform::FolderItem& original,
                                                              const Platform::FolderItemPtr& duplicateParent,
                                                              Platform::FolderItemPtr duplicate) {
  // A link where the folder belongs is removed as itself; the folder is then
  // missing.
  if (duplicate->Alias() && !DeleteFromDuplicate(*duplicate, kFolderAlias, duplicate->NativePath())) return nullptr;
  if (duplicate->Exists() && !duplicate->Directory()) {
    SyncLog::AppendFailure("create folder ", duplicate->NativePath() + GlobalThings::sep, EEXIST);
    return nullptr;
  }
  const std::string name = original.Name();
  if (!duplicate->Exists()) {
    // Made under its exact name, as the duplicate's copies are: beside a
    // folder whose name differs only in letter case where the disk tells
    // them apart; refused where it does not.
    if (!Platform::CreateFolderExactly(*duplicate)) {
      SyncLog::AppendFailure("create folder ", duplicate->NativePath() + GlobalThings::sep, duplicate->LastErrorCode());
      return nullptr;
    }
    if (PrefsSettings::IsOn("CapDupWebFolderName") && NamedLikeTheWebFolder(*duplicate))
      duplicate->SetName(Platform::Uppercase(duplicate->Name()));
    SyncLog::AppendEntry("Created folder ", duplicate->NativePath() + GlobalThings::sep);
    return duplicate;
  }
  const std::string onDisk = duplicate->Name();
  if (!PrefsSettings::IsOn("ConsiderCase") || onDisk == name || Platform::SameText(name, GlobalThings::WebFolderName))
    return duplicate;
  if (!LiesInDuplicate(*duplicate) || !duplicate->SetName(name)) {
    SyncLog::AppendFailure("rename folder '", onDisk + "' in " + duplicateParent->NativePath() + " to '" + name + "'.",
                           LiesInDuplicate(*duplicate) ? duplicate->LastErrorCode() : EPERM);
    return duplicate;
  }
  if (PrefsSettings::IsOn("CapDupWebFolderName") && NamedLikeTheWebFolder(*duplicateParent) &&
      duplicateParent->SetName(Platform::Uppercase(duplicateParent->Name()))) {
    // The renamed folder now lies in the renamed parent.
    duplicate = duplicateParent->Child(name);
  }
  SyncLog::AppendEntry("Renamed folder '", onDisk + "' in " + duplicateParent->NativePath() + " to '" + name + "'.");
  return duplicate;
}
