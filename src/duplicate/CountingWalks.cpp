// The counting walks: the items or files of a folder tree, all levels,
// counted so that an operation can show its progress maximum before it
// starts. No walk counts or enters a link, so a link back to an ancestor
// cannot make a walk endless. Each ends early, at every level, on a stop
// request; no walk resets its counter. A tree deeper than the thread's
// stack ends the item and file counts with the caller's error, while
// CountWebFiles reports it and goes on with the levels above. Each item is
// looked at once, its kind telling both whether it is a link and a folder.
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Alert.h"

namespace {

bool StopRequested() { return MainWindow::instance().StopButtonPressed; }

}  // namespace

void DupWebFolderThread::CountWebFolderItems(const Platform::FolderItemPtr& folder) {
  CountItemsIn(folder, GlobalThings::TotalWebFolderItems);
}

void DupWebFolderThread::CountDupWebFolderItems(const Platform::FolderItemPtr& folder) {
  CountItemsIn(folder, TotalDupWebFolderItems);
}

void DupWebFolderThread::CountWebFolderFiles(const Platform::FolderItemPtr& folder) {
  CountFilesIn(folder, TotalWebFolderFiles, false);
}

void DupWebFolderThread::CountWebFiles(const Platform::FolderItemPtr& folder) {
  CountFilesIn(folder, GlobalThings::CountedWebFolderFiles, true);
}

void DupWebFolderThread::CountItemsIn(const Platform::FolderItemPtr& folder, std::int32_t& counter) {
  Platform::CheckStack();
  for (const Platform::FolderItemPtr& item : FolderSnapshot(*folder)) {
    if (StopRequested()) return;
    const Platform::StoredKind kind = Platform::LookAt(*item).kind;
    if (kind != Platform::StoredKind::Link) {
      ++counter;
      if (kind == Platform::StoredKind::Folder) CountItemsIn(item, counter);
    }
    Platform::Thread::Yield();
  }
}

// A shown count (CountWebFiles) moves the progress display on with every
// file and catches what goes wrong at each level.
void DupWebFolderThread::CountFilesIn(const Platform::FolderItemPtr& folder, std::int32_t& counter, bool shown) {
  if (!shown) {
    CountFileLevel(folder, counter, shown);
    return;
  }
  try {
    CountFileLevel(folder, counter, shown);
  } catch (const Platform::StackOverflowException&) {
    Platform::MsgBox("Could not count all files in your web folder because of stack overflow.");
  } catch (...) {
    Platform::RethrowIfUnwinding();
  }
}

void DupWebFolderThread::CountFileLevel(const Platform::FolderItemPtr& folder, std::int32_t& counter, bool shown) {
  Platform::CheckStack();
  MainWindow& window = MainWindow::instance();
  for (const Platform::FolderItemPtr& item : FolderSnapshot(*folder)) {
    if (StopRequested()) return;
    const Platform::StoredKind kind = Platform::LookAt(*item).kind;
    if (kind == Platform::StoredKind::Folder) {
      CountFilesIn(item, counter, shown);
    } else if (kind != Platform::StoredKind::Link) {
      ++counter;
      if (shown) {
        window.ProgressBar1.SetValue(counter);
        window.FilesProcessingNumber.SetText(Platform::Str(counter));
      }
    }
    if (shown && StopRequested()) return;
    Platform::Thread::Yield();
  }
}
