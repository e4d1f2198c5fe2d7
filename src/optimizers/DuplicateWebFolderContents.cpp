#include "optimizers/DuplicateWebFolderContents.h"

#include "core/MainWindowShared.h"
#include "core/UnoptimizedCopy.h"
#include "core/WebFolderLocation.h"
#include "optimizers/FolderTreeStep.h"
#include "platform/files/FolderItems.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/Thread.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StaticText.h"

namespace OptimizeModule {
namespace {

// What a walk brings into the duplicate besides the folders. A folder the
// folders' walk has to make is new to the duplicate: nothing of it has a
// copy yet, so its files and links are copied too, without a word on the
// status line, lest a folder made in the middle of a run (one renamed in
// the web folder meanwhile) hold only the files that run optimizes.
enum class Mirroring { FoldersAndFiles, FoldersOnly, NewFolder };

void ShowUpdating() {
  auto& bar = Platform::ControlOf<Platform::ProgressBar>("MainWindow", "ProgressBar1");
  bar.SetMaximum(0);
  bar.SetValue(0);
  Platform::ControlOf<Platform::StaticText>("MainWindow", "CurrentProcessString")
      .SetText("Updating your duplicate web folder - please wait");
}

void Mirror(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination, Mirroring mirroring);

// The file's or link's copy made in the mirror when it has none; false
// when the mirror cannot be listed.
bool CopyMissing(Platform::FolderItem& item, const Platform::FolderItem& folder, const Platform::FolderItem& mirror) {
  const Platform::FolderItemPtr copy = GlobalThings::CounterpartIn(mirror, folder, item.Name());
  if (!copy) return false;
  if (copy->Exists()) return true;
  if (item.Alias()) {
    Platform::CopyLinkExactly(item, mirror);
  } else {
    UnoptimizedCopy::CopyInto(item, mirror);
  }
  return true;
}

void MirrorFolder(const Platform::FolderItem& source, const Platform::FolderItem& destination, Mirroring mirroring) {
  const Platform::FolderItemPtr mirror = GlobalThings::MirrorIn(destination, source);
  if (!mirror) return;
  if (!mirror->Exists() && Platform::CreateFolderExactly(*mirror) && mirroring == Mirroring::FoldersOnly)
    mirroring = Mirroring::NewFolder;
  if (mirroring == Mirroring::FoldersAndFiles) ShowUpdating();
  for (const Platform::FolderItemPtr& stored : Platform::StoredItems(source)) {
    if (mirroring != Mirroring::FoldersAndFiles && MainWindowShared::Live().StopButtonPressed) return;
    // As stored, a symbolic link is an alias and never a folder, so links
    // are never walked.
    if (stored->Directory()) {
      Mirror(stored, mirror, mirroring);
    } else if (mirroring != Mirroring::FoldersOnly && stored->Visible() && !Platform::IsSpecialFile(*stored)) {
      if (!CopyMissing(*stored, source, *mirror)) return;
    }
    Platform::Thread::Yield();
  }
}

void Mirror(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination, Mirroring mirroring) {
  if (!source || !destination) return;
  // A failure ends the walk of this folder; the caller goes on with its
  // next item, and the optimizers cope with a copy or folder still missing.
  GuardTreeStep([&] { MirrorFolder(*source, *destination, mirroring); });
}

}  // namespace

void UpdateDuplicateWFContents(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination) {
  Mirror(source, destination, Mirroring::FoldersAndFiles);
}

void UpdateDuplicateWebfolderDir(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination) {
  Mirror(source, destination, Mirroring::FoldersOnly);
}

}  // namespace OptimizeModule
