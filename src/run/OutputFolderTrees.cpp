// The folder trees a run writes into, kept in step with the web folder:
// the duplicate web folder inside the Optimizer Output folder (with the
// letter case of its folders, and its own name in upper case while the
// Preferences ask for it) and the Smart Handling backup folder. Both walks
// only make and rename folders, never replace or delete anything, never
// make or rename a folder outside the tree they work on, and take links as
// themselves, so a link is never entered. A folder of the web folder that
// the duplicate lacks (one added since it was synchronised, or the whole
// duplicate) is made with copies of its files and links, so that what the
// run does not optimize is there as well; each folder is paired with its
// exact namesake, so two whose names differ only in letter case both get
// theirs. The only change in
// the web folder is the blanks trimmed off its sub-folders' names, a
// rename that never replaces an item (a clash keeps the folder's name; the
// run's counting walk reports it in the Log).
#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/MessageModule.h"
#include "core/WebFolderLocation.h"
#include "optimizers/DuplicateWebFolderContents.h"
#include "optimizers/FolderTreeStep.h"
#include "platform/files/FolderItems.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"
#include "run/ProcessThread.h"
#include "settings/PrefsSettings.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

constexpr std::int32_t kCautionIcon = 1;

// The file system's error for the item: 0 while it can be reached.
int ItemErrorCode(const Platform::FolderItem& item) {
  struct stat status {};
  return lstat(item.NativePath().c_str(), &status) == 0 ? 0 : errno;
}

bool InDuplicateWebFolder(const Platform::FolderItem& item) {
  return GlobalThings::IsInsideDuplicateWebFolder(item.NativePath());
}

// Renames a folder of the duplicate web folder; anything else keeps its
// name. A name that is taken keeps the folder's own.
void RenameInDuplicate(Platform::FolderItem& folder, const std::string& name) {
  if (InDuplicateWebFolder(folder)) folder.SetName(name);
}

// The duplicate web folder's own name in upper case, while the Preferences
// ask for it.
void CapitaliseDuplicate(Platform::FolderItem& destination) {
  if (PrefsSettings::IsOn("CapDupWebFolderName") &&
      Platform::SameText(destination.Name(), GlobalThings::WebFolderName)) {
    RenameInDuplicate(destination, Platform::Uppercase(destination.Name()));
  }
}

// Whether the mirror keeps its letter case: the user's setting, a mirror
// whose name holds the source's exactly, or a folder named like the web
// folder.
bool KeepsLetterCase(const std::string& mirrorName, const std::string& sourceName) {
  return !PrefsSettings::IsOn("ConsiderCase") || Platform::InStrB(mirrorName, sourceName) > 0 ||
         Platform::SameText(sourceName, GlobalThings::WebFolderName);
}

}  // namespace

void ProcessThread::PrepareUpdateDupWFdir() {
  MainWindowShared& window = MainWindowShared::Live();
  if (!window.WebFolderPathOK() || !window.OptimizerOutputPathOK()) return;
  f2 = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
  dest2 = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
  // A run over the entire web folder writes the outputs of the texts it
  // takes; a duplicate it makes gets their copies only where it did not.
  const bool entireWebFolder =
      Platform::ControlOf<Platform::RadioButton>("MainWindow", "SelectWebFolder").Value() && !GlobalThings::draggingItems;
  if (entireWebFolder && f2 && Platform::Trim(f2->Name()) == f2->Name())
    deferredCopies_.emplace(TakenAsTextWithoutCopy, DuplicateFolderNow);
  UpdateDupWebFolderDirectory(f2, dest2);
}

void ProcessThread::UpdateDupWebFolderDirectory(const Platform::FolderItemPtr& source,
                                                const Platform::FolderItemPtr& destination) {
  if (!source || !destination) return;
  OptimizeModule::GuardTreeStep([&] {
    Platform::FolderItemPtr mirror = GlobalThings::MirrorIn(*destination, *source);
    if (!mirror) return;
    if (mirror->Exists()) {
      if (!KeepsLetterCase(mirror->Name(), source->Name())) {
        RenameInDuplicate(*mirror, source->Name());
        CapitaliseDuplicate(*destination);
      }
    } else {
      if (!InDuplicateWebFolder(*mirror)) return;
      const bool madeWhole = OptimizeModule::UpdateDuplicateWebfolderDir(
          source, destination, deferredCopies_ ? &*deferredCopies_ : nullptr);
      CapitaliseDuplicate(*destination);
      RenameInDuplicate(*destination, Platform::Trim(destination->Name()));
      // A tree made whole under its folders' own names leaves the walk
      // below nothing to make, rename or trim.
      if (madeWhole) return;
    }
    // A rename of the destination moves the mirror with it.
    mirror = GlobalThings::MirrorIn(*destination, *source);
    if (!mirror) return;
    for (const Platform::FolderItemPtr& item : Platform::StoredItems(*source)) {
      if (item->Directory()) {
        const std::string trimmed = Platform::Trim(item->Name());
        if (trimmed != item->Name()) item->SetName(trimmed);
        UpdateDupWebFolderDirectory(item, mirror);
      }
      Platform::Thread::Yield();
    }
  });
}

void ProcessThread::CreateTempFolder(const Platform::FolderItemPtr& source,
                                     const Platform::FolderItemPtr& destination) {
  if (!source || !destination) return;
  OptimizeModule::GuardTreeStep(
      [&] {
        const Platform::FolderItemPtr mirror = destination->Child(source->Name());
        if (!mirror) return;
        if (!mirror->Exists()) mirror->CreateAsFolder();
        for (const Platform::FolderItemPtr& item : Platform::StoredItems(*source)) {
          if (MainWindowShared::Live().StopButtonPressed) return;
          if (item->Directory()) {
            CreateTempFolder(item, mirror);
          } else if (!item->Alias()) {
            if (const int error = ItemErrorCode(*item); error != 0) {
              MessageModule::Message(
                  "An error of type " + Platform::Str(error) + " occurred while duplicating your web folder.", "", "OK",
                  kCautionIcon);
              return;
            }
          }
          Platform::Thread::Yield();
        }
      },
      "An unexpected error type P7 occurred.");
}
