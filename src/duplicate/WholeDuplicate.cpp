// The duplicate web folder is made whole or not at all: it is built under a
// working name beside its place in the Optimizer Output folder and renamed
// into place once every item has its copy. A duplicate cut short (the
// program killed, the disk full, a stop) therefore never stands where runs
// and later start-ups would take it for whole; what it left is deleted
// before the next one is built. The working name is hidden, so an upload of
// the Optimizer Output folder's visible items never takes it along.
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/OwnedFolders.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/PosixPath.h"

#include <cerrno>
#include <cstring>
#include <memory>

Platform::FolderItemPtr DupWebFolderThread::UnfinishedDuplicate() const {
  return std::make_shared<Platform::FolderItem>(
      Platform::JoinPath(dest1->NativePath(), "." + f2->Name() + ".unfinished"));
}

bool DupWebFolderThread::BuildWholeDuplicate() {
  const Platform::FolderItemPtr unfinished = UnfinishedDuplicate();
  if (!DeleteUnfinished(unfinished)) return false;
  // Nothing looks into the working folder: each copy is written at its
  // name, not beside it first.
  CopyTree(f2, unfinished, TreeCopy::Duplicate, Platform::CopyPlacement::WrittenInPlace);
  if (copyFailed_ || MainWindow::instance().StopButtonPressed) return false;
  if (!unfinished->SetName(f2->Name())) {
    ReportCopyError(*f2, unfinished->LastErrorCode(), TreeCopy::Duplicate);
    return false;
  }
  FindDuplicateAgain();
  return true;
}

bool DupWebFolderThread::DeleteUnfinished(const Platform::FolderItemPtr& unfinished) {
  if (!unfinished->Exists()) return true;
  undeletable_.clear();
  if (IsRemovableDuplicate(*unfinished)) RemoveFolder(unfinished);
  GlobalThings::CountedWebFolderItems = 0;
  if (!unfinished->Exists()) return true;
  const auto failure = undeletable_.begin();
  const std::string path = failure != undeletable_.end() ? failure->first : unfinished->NativePath();
  const int error = failure != undeletable_.end() ? failure->second : ENOTDIR;
  undeletable_.clear();
  MessageModule::Message("Could not delete \"" + path + "\", left by a duplicate web folder that was cut short.",
                         std::string(std::strerror(error)) + ". Your web folder was not duplicated.", "",
                         DialogIcons::kCautionIcon);
  return false;
}

// The handles the operation took at its start name the folders as they
// stood then; a folder deleted and made anew may bear another letter case.
void DupWebFolderThread::FindDuplicateAgain() {
  if (Platform::FolderItemPtr duplicate = dest1->Child(GlobalThings::WebFolderName)) dest2 = std::move(duplicate);
  if (Platform::FolderItemPtr namesake = dest1->Child(f2->Name())) namesake_ = std::move(namesake);
  if (dest2->NativePath() == namesake_->NativePath()) namesake_ = dest2;
}
