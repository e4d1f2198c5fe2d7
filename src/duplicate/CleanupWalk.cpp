// The walk both clean-ups of a synchronise share: a folder of the duplicate
// web folder gone through beside its counterpart in the web folder, its
// items from the last to the first as they stood when the walk entered it,
// each counted on the progress display. Links are taken as themselves and
// never entered. Below a web folder that cannot be listed nothing is done:
// an item there is not known to be missing. A stop request ends the walk at
// every level; an error ends the level it happened in, a stack overflow
// with its message.
#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Numbers.h"

namespace {

bool Listable(const Platform::FolderItem& folder) {
  folder.Count();
  return folder.LastErrorCode() == 0;
}

}  // namespace

void DupWebFolderThread::CleanupLevel(const Platform::FolderItemPtr& folder, const Platform::FolderItemPtr& counterpart,
                                      Cleanup kind) {
  MainWindow& window = MainWindow::instance();
  try {
    Platform::CheckStack();
    if (!folder || !folder->Directory()) return;
    if (counterpart && !Listable(*counterpart)) {
      ReportUnreadable(*counterpart);
      return;
    }
    const std::vector<Platform::FolderItemPtr> items = FolderSnapshot(*folder);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (window.StopButtonPressed) return;
      ++CountedDupWebFolderItems;
      window.ProgressBar1.SetValue(CountedDupWebFolderItems);
      window.FilesProcessingNumber.SetText(Platform::Str(CountedDupWebFolderItems));
      // No counterpart folder: every item of this folder is missing there.
      const Platform::FolderItemPtr paired =
          counterpart ? GlobalThings::CounterpartIn(*counterpart, *folder, (*item)->Name()) : nullptr;
      if (counterpart && !paired) {
        ReportUnreadable(*counterpart);
        return;
      }
      if (kind == Cleanup::Files) {
        CleanFile(*item, paired);
      } else {
        CleanFolder(*item, paired);
      }
      Platform::Thread::Yield();
    }
  } catch (const Platform::StackOverflowException&) {
    ShowStackOverflow();
  } catch (...) {
    Platform::RethrowIfUnwinding();
  }
}

Platform::FolderItemPtr DupWebFolderThread::FolderCounterpart(const Platform::FolderItemPtr& counterpart) {
  return counterpart && counterpart->Directory() ? counterpart : nullptr;
}
