// The walk that copies the web folder: into the Optimizer Output folder as
// the duplicate web folder (every file), and into "Quillmere Backup" as the
// backup (the files of the listed extensions). On its way it trims blanks
// off the names of the web folder's items, the one change an operation makes
// in the web folder; a rename never replaces an item, so one whose trimmed
// name is taken keeps its name and gets a "(not renamed)" row in the Log.
// The renames of a folder come first and its items are then walked as they
// stand, so the copies take the trimmed names and the trees stay paired.
//
// Links are neither copied nor entered. A failed copy is reported with its
// error code and ends the copy of that folder; a full disk or quota ends
// the whole walk. An error raised inside a level ends that level only.
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/AtomicFile.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "run/WebFolderPath.h"
#include "settings/FileNameTests.h"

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
  CopyTree(source, destinationParent, TreeCopy::Duplicate);
}

void DupWebFolderThread::CreateBackupFolder(const Platform::FolderItemPtr& source,
                                            const Platform::FolderItemPtr& destination) {
  CopyTree(source, destination, TreeCopy::Backup);
}

void DupWebFolderThread::CopyTree(const Platform::FolderItemPtr& source,
                                  const Platform::FolderItemPtr& destinationParent, TreeCopy kind) {
  copyAbandoned_ = false;
  copyFailed_ = false;
  CopyFolder(source, destinationParent, kind);
}

void DupWebFolderThread::CopyFolder(const Platform::FolderItemPtr& source,
                                    const Platform::FolderItemPtr& destinationParent, TreeCopy kind) {
  try {
    Platform::CheckStack();
    if (!source || !destinationParent) return;
    // Null when the parent is no real folder: nothing is made through a link.
    const Platform::FolderItemPtr target = destinationParent->Child(source->Name());
    if (!target) return;
    if (!target->Exists()) target->CreateAsFolder();
    TrimItemNames(*source);
    const std::vector<Platform::FolderItemPtr> items = FolderSnapshot(*source);
    if (source->LastErrorCode() != 0) {
      ReportCopyError(source->LastErrorCode());
      return;
    }
    for (const Platform::FolderItemPtr& item : items) {
      if (StopRequested() || copyAbandoned_) return;
      ++GlobalThings::CountedWebFolderItems;
      ShowItemVisited();
      if (item->Directory()) {
        CopyFolder(item, target, kind);
      } else if (!item->Alias() && !CopyFile(item, target, kind)) {
        return;
      }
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

bool DupWebFolderThread::CopyFile(const Platform::FolderItemPtr& file, const Platform::FolderItemPtr& target,
                                  TreeCopy kind) {
  if (!file->Visible() && !GlobalThings::CopyHiddenFiles) return true;
  if (kind == TreeCopy::Backup && !GlobalThings::ThisFileOK(file)) return true;
  const Platform::FolderItemPtr copy = target->Child(file->Name());
  if (copy && copy->Exists()) {
    // A duplicate made in part before keeps what it has; the backup keeps
    // its copies up to date.
    return kind == TreeCopy::Duplicate || ReplaceOlderCopy(*file, *copy);
  }
  return file->CopyFileTo(*target) || ReportCopyError(file->LastErrorCode());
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
    return ReportCopyError(error);
  if (const std::string type = file.MacType(); !type.empty()) copy.SetMacType(type);
  if (const std::string creator = file.MacCreator(); !creator.empty()) copy.SetMacCreator(creator);
  if (const std::string fork = file.ResourceFork(); !fork.empty()) copy.SetResourceFork(fork);
  copy.SetModificationDate(*originalDate);
  return true;
}

// Always false: the folder's walk ends.
bool DupWebFolderThread::ReportCopyError(int code) {
  copyFailed_ = true;
  // A full disk, quota or file-size limit fails every copy that follows.
  if (code == ENOSPC || code == EDQUOT || code == EFBIG) copyAbandoned_ = true;
  MessageModule::Message("An error of type " + Platform::Str(code) + " occurred while duplicating your web folder.", "",
                         "", DialogIcons::kCautionIcon);
  return false;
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
