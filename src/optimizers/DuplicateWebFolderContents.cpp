#include "optimizers/DuplicateWebFolderContents.h"

#include "core/MainWindowShared.h"
#include "optimizers/FolderTreeStep.h"
#include "platform/runtime/Thread.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StaticText.h"

namespace OptimizeModule {
namespace {

// What a walk brings into the duplicate besides the folders.
enum class Mirroring { FoldersAndFiles, FoldersOnly };

void ShowUpdating() {
  auto& bar = Platform::ControlOf<Platform::ProgressBar>("MainWindow", "ProgressBar1");
  bar.SetMaximum(0);
  bar.SetValue(0);
  Platform::ControlOf<Platform::StaticText>("MainWindow", "CurrentProcessString")
      .SetText("Updating your duplicate web folder - please wait");
}

void Mirror(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination, Mirroring mirroring);

void MirrorFolder(const Platform::FolderItem& source, const Platform::FolderItem& destination, Mirroring mirroring) {
  const Platform::FolderItemPtr mirror = destination.Child(source.Name());
  if (!mirror) return;
  if (!mirror->Exists()) mirror->CreateAsFolder();
  if (mirroring == Mirroring::FoldersAndFiles) ShowUpdating();
  for (std::int32_t index = 1; index <= source.Count(); ++index) {
    if (mirroring == Mirroring::FoldersOnly && MainWindowShared::Live().StopButtonPressed) return;
    // As stored, a symbolic link is an alias and never a folder, so links
    // are neither walked nor copied.
    const Platform::FolderItemPtr stored = source.TrueItem(index);
    if (stored && stored->Directory()) {
      Mirror(stored, mirror, mirroring);
    } else if (mirroring == Mirroring::FoldersAndFiles && stored && !stored->Alias() && stored->Visible()) {
      // The mirror stands for the file's folder, so its child of the same
      // name is the file's output copy.
      const Platform::FolderItemPtr copy = mirror->Child(stored->Name());
      if (!copy) return;
      if (!copy->Exists()) stored->CopyFileTo(*mirror);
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
