// The last step of a synchronise and of a refresh: the duplicate's files
// lose their resource forks (on this platform the fork attribute) and keep
// their modification dates to the nanosecond. Outside a refresh each file
// whose fork held resources (a well-formed map listing a type) is reported
// once the pane holds a report; a fork that cannot be removed is reported
// as such. Items are taken as themselves: a link is handled as a file, and
// what it points to keeps its fork. A file with no fork attribute is
// counted and left as it is.
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "duplicate/SyncLog.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/StackCheck.h"
#include "platform/system/ResourceFork.h"
#include "platform/system/ResourceMap.h"
#include "platform/text/Numbers.h"

void DupWebFolderThread::DeleteResForks(const Platform::FolderItemPtr& folder) {
  try {
    Platform::CheckStack();
    for (const Platform::FolderItemPtr& item : FolderSnapshot(*folder)) {
      if (MainWindow::instance().StopButtonPressed) return;
      if (item->Directory()) {
        DeleteResForks(item);
      } else {
        RemoveForkOf(item);
      }
      Platform::Thread::Yield();
    }
  } catch (const Platform::StackOverflowException&) {
    ShowStackOverflow();
  } catch (...) {
    Platform::RethrowIfUnwinding();
  }
}

void DupWebFolderThread::RemoveForkOf(const Platform::FolderItemPtr& file) {
  MainWindow& window = MainWindow::instance();
  ++GlobalThings::CountedWebFolderFiles;
  window.ProgressBar1.SetValue(GlobalThings::CountedWebFolderFiles);
  window.FilesProcessingNumber.SetText(Platform::Str(GlobalThings::CountedWebFolderFiles));
  const std::string fork = file->ResourceFork();
  if (file->LastErrorCode() != 0) return;
  const bool heldResources = Platform::CountResourceTypes(fork) > 0;
  const auto date = file->ModificationDate();
  const int error = Platform::DeleteResourceForkMBS(file);
  if (date) file->SetModificationDate(*date);
  if (error != 0) {
    if (SyncLog::HoldsReport()) SyncLog::AppendEntry("Could not remove resource fork from ", file->NativePath());
    return;
  }
  if (!heldResources || window.RefreshDupWebFolder) return;
  GlobalThings::writeToEventLog = true;
  if (SyncLog::HoldsReport()) SyncLog::AppendEntry("Removed resource fork from ", file->NativePath());
}
