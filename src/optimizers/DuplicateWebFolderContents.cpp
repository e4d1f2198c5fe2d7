#include "optimizers/DuplicateWebFolderContents.h"

#include "core/DuplicateOrphans.h"
#include "core/MainWindowShared.h"
#include "core/UnoptimizedCopy.h"
#include "core/WebFolderLocation.h"
#include "optimizers/FolderTreeStep.h"
#include "platform/files/FolderItems.h"
#include "platform/files/FolderListing.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StaticText.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// `destinationIsNew`: the walk made `destination` itself. `madeWhole`
// turns false unless the walk makes the mirror of `source` and of every
// folder below it, walks each to its end, and meets no folder whose name
// a run would trim. `deferred`, when given, takes the copies the run makes
// itself.
void Mirror(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination, Mirroring mirroring,
            bool& madeWhole, DeferredCopies* deferred, bool destinationIsNew = false);

bool HasBlanksAround(const std::string& name) { return Platform::Trim(name) != name; }

// The file's or link's copy made in the mirror, as `look` found it just
// now (a regular file is opened without another look). A copy never
// replaces anything; `mirrorMade` tells that the mirror is the real folder
// the walk made, which is then not looked at again.
void CopyAsLooked(Platform::FolderItem& item, const Platform::StoredLook& look, const Platform::FolderItem& mirror,
                  bool mirrorMade) {
  if (look.kind == Platform::StoredKind::Link) {
    Platform::CopyLinkExactly(item, mirror);
  } else {
    UnoptimizedCopy::CopyInto(item, mirror, look.length, Platform::CopyPlacement::RenamedIntoPlace,
                              {.regularFile = look.kind == Platform::StoredKind::File, .realFolder = mirrorMade});
  }
}

// The file's or link's copy made in the mirror when it has none; false
// when the mirror cannot be listed. A mirror the walk made holds only the
// copies it made there, under their originals' exact names: there it is
// made without looking first.
bool CopyMissing(Platform::FolderItem& item, const Platform::StoredLook& look, const Platform::FolderItem& folder,
                 const Platform::FolderItem& mirror, bool mirrorMade) {
  if (!mirrorMade) {
    const Platform::FolderItemPtr copy = GlobalThings::CounterpartIn(mirror, folder, item.Name());
    if (!copy) return false;
    if (copy->Exists()) return true;
  }
  CopyAsLooked(item, look, mirror, mirrorMade);
  return true;
}

// A folder new to the duplicate may stand for one the web folder renamed:
// what its parent keeps under names the web folder no longer has goes, as
// a synchronise removes it. Nothing above the duplicate is ever cleaned.
void RemoveOrphansBeside(const Platform::FolderItemPtr& destination, const Platform::FolderItem& source) {
  if (GlobalThings::IsInsideDuplicateWebFolder(destination->NativePath()))
    DuplicateOrphans::RemoveFrom(destination, source.Parent());
}

// True when the walk made the mirror and went through the whole folder.
bool MirrorFolder(const Platform::FolderItemPtr& source, const Platform::FolderItem& destination, Mirroring mirroring,
                  bool& madeWhole, DeferredCopies* deferred) {
  const Platform::FolderItemPtr mirror = GlobalThings::MirrorIn(destination, *source);
  if (!mirror) return false;
  const bool made = !mirror->Exists() && Platform::CreateFolderExactly(*mirror);
  if (made && mirroring == Mirroring::FoldersOnly) mirroring = Mirroring::NewFolder;
  if (mirroring == Mirroring::FoldersAndFiles) ShowUpdating();
  for (const Platform::FolderItemPtr& stored : Platform::StoredItems(*source)) {
    if (mirroring != Mirroring::FoldersAndFiles && MainWindowShared::Live().StopButtonPressed) return false;
    // As stored, a symbolic link is a link and never a folder, so links are
    // never walked.
    const std::optional<Platform::ItemStatus> status = stored->Status();
    const Platform::StoredLook look = Platform::LookOf(status);
    if (look.kind == Platform::StoredKind::Folder) {
      // A run renames a folder whose name it trims, and its mirror: the
      // copies left to it would be looked for under the old name.
      const bool trimmed = HasBlanksAround(stored->Name());
      if (trimmed) madeWhole = false;
      Mirror(stored, mirror, mirroring, madeWhole, trimmed ? nullptr : deferred, made);
    } else if (mirroring != Mirroring::FoldersOnly && stored->Visible() &&
               (look.kind == Platform::StoredKind::File || look.kind == Platform::StoredKind::Link)) {
      const bool leftToRun =
          made && deferred && look.kind == Platform::StoredKind::File && deferred->Defer(stored, *status, source);
      if (!leftToRun && !CopyMissing(*stored, look, *source, *mirror, made)) return false;
    }
    Platform::Thread::Yield();
  }
  return made;
}

void Mirror(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination, Mirroring mirroring,
            bool& madeWhole, DeferredCopies* deferred, bool destinationIsNew) {
  bool madeAndWalked = false;
  // A failure ends the walk of this folder; the caller goes on with its
  // next item, and the optimizers cope with a copy or folder still missing.
  if (source && destination) {
    GuardTreeStep([&] {
      const bool walked = MirrorFolder(source, *destination, mirroring, madeWhole, deferred);
      // Inside a folder the walk made there is nothing old to clean.
      if (walked && !destinationIsNew) RemoveOrphansBeside(destination, *source);
      madeAndWalked = walked;
    });
  }
  if (!madeAndWalked) madeWhole = false;
}

}  // namespace

DeferredCopies::DeferredCopies(
    std::function<bool(const Platform::FolderItemPtr&, const Platform::ItemStatus&)> writtenByRun,
    std::function<Platform::FolderItemPtr(const Platform::FolderItem&)> mirrorNow)
    : writtenByRun_(std::move(writtenByRun)), mirrorNow_(std::move(mirrorNow)) {}

bool DeferredCopies::Defer(const Platform::FolderItemPtr& file, const Platform::ItemStatus& status,
                           const Platform::FolderItemPtr& folder) {
  // A run renames a file whose name it trims before it writes the output.
  if (HasBlanksAround(file->Name()) || !writtenByRun_(file, status)) return false;
  deferred_.push_back({file, folder});
  return true;
}

void DeferredCopies::CopyThoseStillMissing() {
  const std::vector<Deferred> deferred = std::exchange(deferred_, {});
  // The files of a folder were left out one after the other: its mirror is
  // found and listed once for them all. Most have their output by now, under
  // their own names; only a file whose name the listing lacks is paired as
  // the walk pairs it, and its source looked at for a copy still to make.
  const Platform::FolderItem* folder = nullptr;
  Platform::FolderItemPtr mirror;
  std::shared_ptr<const Platform::FolderListing> mirrorListing;
  for (const Deferred& left : deferred) {
    if (MainWindowShared::Live().StopButtonPressed) return;
    GuardTreeStep([&] {
      if (left.folder.get() != folder) {
        mirror = mirrorNow_(*left.folder);
        mirrorListing = mirror ? Platform::FolderListing::Of(mirror->NativePath()) : nullptr;
        folder = left.folder.get();
      }
      if (!mirror) return;
      const std::string name = left.file->Name();
      if (mirrorListing && mirrorListing->Holds(name)) return;
      const Platform::FolderItemPtr copy = GlobalThings::CounterpartIn(*mirror, *left.folder, name);
      if (copy && !copy->Exists()) CopyAsLooked(*left.file, Platform::LookAt(*left.file), *mirror, false);
    });
    Platform::Thread::Yield();
  }
}

void UpdateDuplicateWFContents(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination) {
  bool madeWhole = true;
  Mirror(source, destination, Mirroring::FoldersAndFiles, madeWhole, nullptr);
}

bool UpdateDuplicateWebfolderDir(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination,
                                 DeferredCopies* deferred) {
  bool madeWhole = true;
  Mirror(source, destination, Mirroring::FoldersOnly, madeWhole, deferred);
  return madeWhole;
}

void CompleteFolderAppearedDuringRun(const Platform::FolderItemPtr& source,
                                     const Platform::FolderItemPtr& destination) {
  if (!source || !destination) return;
  const Platform::FolderItemPtr mirror = GlobalThings::MirrorIn(*destination, *source);
  if (!mirror || mirror->Alias() || !mirror->Directory()) return;
  // Filled in as a folder made new is: quietly, and only what is missing.
  bool madeWhole = true;
  Mirror(source, destination, Mirroring::NewFolder, madeWhole, nullptr);
  if (!MainWindowShared::Live().StopButtonPressed) GuardTreeStep([&] { RemoveOrphansBeside(destination, *source); });
}

}  // namespace OptimizeModule
