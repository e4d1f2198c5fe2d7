// The walk that copies the web folder: into the Optimizer Output folder as
// the duplicate web folder (every file, and every link as a link), and into
// "Quillmere Backup" as the backup (the files of the listed extensions). On
// its way it trims blanks off the names of the web folder's items, the one
// change an operation makes in the web folder; a rename never replaces an
// item, so one whose trimmed name is taken keeps its name and gets a
// "(not renamed)" row in the Log. The renames of a folder come first and
// its items are then walked as they stand, so the copies take the trimmed
// names and the trees stay paired, each item with its exact namesake: two
// names that differ only in letter case both get their copy.
//
// Links are copied as links, pointing where they point, and never entered.
// A pipe, socket or device is never opened: it gets a row in the Log and is
// passed over. A failed copy is reported with the folder and the cause and
// ends the copy of that folder; a full disk or quota ends the whole walk.
// An error raised inside a level ends that level only.
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/UnoptimizedCopy.h"
#include "core/WebFolderLocation.h"
#include "duplicate/CopyFailureText.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "duplicate/OwnedFolders.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/PosixPath.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "run/WebFolderPath.h"
#include "settings/FileNameTests.h"

#include <unistd.h>

#include <cerrno>

namespace {

bool StopRequested() { return MainWindow::instance().StopButtonPressed; }

void ShowItemVisited() {
  MainWindow& window = MainWindow::instance();
  window.ProgressBar1.SetValue(GlobalThings::CountedWebFolderItems);
  window.FilesProcessingNumber.SetText(Platform::Str(GlobalThings::CountedWebFolderItems));
}

std::string StackOverflowMessage(bool duplicating) {
  const std::string& brk = GlobalThings::brk;
  return "An unexpected error occurred." + brk +
         (duplicating ? "Please copy your web folder to the Optimizer Output folder." + brk : std::string()) +
         "(Please note that it could be necessary to click OK several times)";
}

}  // namespace

void DupWebFolderThread::DuplicateWebFolder(const Platform::FolderItemPtr& source,
                                            const Platform::FolderItemPtr& destinationParent) {
  if (source && destinationParent) CopyTree(source, destinationParent->Child(source->Name()), TreeCopy::Duplicate);
}

void DupWebFolderThread::CreateBackupFolder(const Platform::FolderItemPtr& source,
                                            const Platform::FolderItemPtr& destination) {
  if (source && destination) CopyTree(source, destination->Child(source->Name()), TreeCopy::Backup);
}

void DupWebFolderThread::CopyTree(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& target,
                                  TreeCopy kind, Platform::CopyPlacement placement) {
  copyAbandoned_ = false;
  copyFailed_ = false;
  copyInto_ = target ? Platform::ParentPath(target->NativePath()) : std::string();
  copyPlacement_ = placement;
  CopyFolder(source, target, kind);
}

// `target` is the copy of `source`, made here when it is missing; null
// when the destination is no real folder, so nothing is made through a link.
void DupWebFolderThread::CopyFolder(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& target,
                                    TreeCopy kind) {
  try {
    Platform::CheckStack();
    if (!source || !target) return;
    const bool made = !target->Exists();
    if (made && !Platform::CreateFolderExactly(*target)) {
      ReportCopyError(*source, target->LastErrorCode(), kind);
      return;
    }
    if (!made && (target->Alias() || !target->Directory())) {
      ReportCopyError(*source, EEXIST, kind);
      return;
    }
    TrimItemNames(*source);
    const std::vector<Platform::FolderItemPtr> items = FolderSnapshot(*source);
    if (source->LastErrorCode() != 0) {
      ReportCopyError(*source, source->LastErrorCode(), kind);
      return;
    }
    for (const Platform::FolderItemPtr& item : items) {
      if (StopRequested() || copyAbandoned_) return;
      ++GlobalThings::CountedWebFolderItems;
      ShowItemVisited();
      if (!CopyItem(item, *source, *target, made, kind)) return;
      Platform::Thread::Yield();
    }
  } catch (const Platform::StackOverflowException&) {
    copyFailed_ = true;
    Platform::MsgBox(StackOverflowMessage(kind == TreeCopy::Duplicate));
  } catch (...) {
    Platform::RethrowIfUnwinding();
    copyFailed_ = true;
    Platform::MsgBox(kind == TreeCopy::Duplicate ? "An unexpected error type P6 occurred."
                                                 : "An unexpected error type P8 occurred.");
  }
}

// A folder the walk made holds only the copies it made there, each under
// its original's exact name, which is then the item's counterpart.
bool DupWebFolderThread::CopyItem(const Platform::FolderItemPtr& item, const Platform::FolderItem& sourceFolder,
                                  const Platform::FolderItem& target, bool targetMade, TreeCopy kind) {
  const Platform::FolderItemPtr copy =
      targetMade ? std::make_shared<Platform::FolderItem>(Platform::JoinPath(target.NativePath(), item->Name()))
                 : GlobalThings::CounterpartIn(target, sourceFolder, item->Name());
  if (!copy) return ReportCopyError(*item, target.LastErrorCode(), kind);
  const Platform::StoredLook look = Platform::LookAt(*item);
  if (look.kind == Platform::StoredKind::Folder) {
    CopyFolder(item, copy, kind);
    return true;
  }
  if (look.kind == Platform::StoredKind::Special) {
    if (kind == TreeCopy::Duplicate) ReportSpecialFile(*item);
    return true;
  }
  const bool link = look.kind == Platform::StoredKind::Link;
  if (!item->Visible() && !GlobalThings::CopyHiddenFiles) return true;
  if (kind == TreeCopy::Backup && (link || !GlobalThings::ThisFileOK(item))) return true;
  if (!targetMade && copy->Exists()) {
    // A duplicate made in part before keeps what it has; the backup keeps
    // its copies up to date.
    return kind == TreeCopy::Duplicate || ReplaceOlderCopy(*item, *copy);
  }
  // The target was made or found a real folder as its walk began.
  const Platform::FoundBeforeCopy found{.regularFile = look.kind == Platform::StoredKind::File, .realFolder = true};
  const bool copied =
      link ? Platform::CopyLinkExactly(*item, target)
      : kind == TreeCopy::Duplicate
          ? UnoptimizedCopy::CopyInto(*item, target, look.length, copyPlacement_, found)
          : Platform::CopyFileExactly(*item, target, {}, Platform::CopyPlacement::RenamedIntoPlace, found);
  return copied || ReportCopyError(*item, item->LastErrorCode(), kind);
}

// Only a plain file older than its original is replaced, in one step, so a
// failed copy leaves the old one; it then takes its original's date, codes
// and fork as a new copy would.
bool DupWebFolderThread::ReplaceOlderCopy(const Platform::FolderItem& file, Platform::FolderItem& copy) {
  if (copy.Alias() || copy.Directory()) return true;
  const auto originalDate = file.ModificationDate();
  const auto copyDate = copy.ModificationDate();
  if (!originalDate || !copyDate || *copyDate >= *originalDate) return true;
  if (const int error = Platform::ReplaceWithCopyOf(file.NativePath(), copy.NativePath()); error != 0)
    return ReportCopyError(file, error, TreeCopy::Backup);
  if (const std::string type = file.MacType(); !type.empty()) copy.SetMacType(type);
  if (const std::string creator = file.MacCreator(); !creator.empty()) copy.SetMacCreator(creator);
  if (const std::string fork = file.ResourceFork(); !fork.empty()) copy.SetResourceFork(fork);
  copy.SetModificationDate(*originalDate);
  return true;
}

// Always false: the folder's walk ends. An item of the web folder that
// cannot be read is reported and left out; any other failure leaves the
// copy incomplete.
bool DupWebFolderThread::ReportCopyError(const Platform::FolderItem& item, int code, TreeCopy kind) {
  const bool unreadable = access(item.NativePath().c_str(), item.Directory() ? R_OK | X_OK : R_OK) != 0;
  if (!unreadable) copyFailed_ = true;
  // A full disk, quota or file-size limit fails every copy that follows.
  if (code == ENOSPC || code == EDQUOT || code == EFBIG) copyAbandoned_ = true;
  const CopyFailureText text =
      DescribeCopyFailure(kind == TreeCopy::Duplicate ? "Optimizer Output folder" : "backup folder", copyInto_,
                          item.NativePath(), code, unreadable);
  MessageModule::Message(text.message, text.explanation, "", DialogIcons::kCautionIcon);
  return false;
}

void DupWebFolderThread::ReportSpecialFile(const Platform::FolderItem& item) {
  MainWindow& window = MainWindow::instance();
  window.LogList.AddRow(OptimizeModule::LogLabel(item));
  window.LogList.SetCell(window.LogList.LastIndex(), 1, "(not copied: no regular file)");
}

void DupWebFolderThread::TrimItemNames(const Platform::FolderItem& folder) {
  MainWindow& window = MainWindow::instance();
  for (const Platform::FolderItemPtr& item : FolderSnapshot(folder)) {
    if (StopRequested()) return;
    const std::string name = item->Name();
    const std::string trimmed = Platform::Trim(name);
    if (trimmed == name || item->SetName(trimmed) || !unrenamed_.insert(item->NativePath()).second) continue;
    window.LogList.AddRow(OptimizeModule::LogLabel(*item));
    window.LogList.SetCell(window.LogList.LastIndex(), 1, "(not renamed)");
  }
}
