// The synchronise operation's passes, numbered on the status line: the
// contents update (pass 1), the orphaned files (pass 2), one orphaned-folder
// pass per folder level of the deeper of the two trees, so that a chain of
// nested orphans is gone by the end (passes 3 to N - 1, at least one), and
// the web folder's files counted on the progress display (pass N). A stop
// request ends the operation at the next pass. An error the passes do not
// catch themselves ends them with a message; the operation then closes as
// after a complete synchronise.
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Alert.h"

#include <algorithm>

namespace {

void ShowPass(std::int32_t pass, std::int32_t passes) {
  MainWindow::instance().CurrentProcessString.SetText("Synchronizing your duplicate web folder - pass " +
                                                      Platform::Str(pass) + " of " + Platform::Str(passes));
}

void ShowTotal(std::int32_t total) {
  MainWindow& window = MainWindow::instance();
  window.ProgressBar1.SetMaximum(total);
  window.FilesTotalNumber.SetText(Platform::Str(total));
}

void ResetProgress() {
  MainWindow& window = MainWindow::instance();
  window.ProgressBar1.SetValue(0);
  window.ProgressBar1.SetMaximum(0);
}

}  // namespace

void DupWebFolderThread::SynchronizeDupWebFolder() {
  MainWindow& window = MainWindow::instance();
  const bool& stopped = window.StopButtonPressed;
  unreadable_.clear();
  try {
    levelCount = PathFields(*f2);
    CountLevels(f2);
    const std::int32_t webDepth = levelCount - PathFields(*f2);
    levelCount = PathFields(*dest2);
    CountLevels(dest2);
    const std::int32_t duplicateDepth = levelCount - PathFields(*dest2);
    const std::int32_t passes = std::max(webDepth, duplicateDepth) + 3;

    CountWebFolderItems(f2);
    window.van.SetVisible(true);
    ShowTotal(GlobalThings::TotalWebFolderItems);
    ShowPass(1, passes);
    UpdateDuplicateWebFolderContents(f2, dest1);
    if (stopped) return;

    ResetProgress();
    ShowPass(2, passes);
    if (stopped) return;
    CountDupWebFolderItems(dest2);
    ShowTotal(TotalDupWebFolderItems);
    CleanupDuplicateWebFolderFiles(dest2);

    for (std::int32_t pass = 3; pass < std::max(passes, 4); ++pass) {
      if (pass == 3) ResetProgress();
      window.ProgressBar1.SetValue(0);
      ShowPass(pass, passes);
      if (stopped) return;
      // Counted again after the files went; the later folder passes keep it.
      if (pass == 3) {
        TotalDupWebFolderItems = 0;
        CountDupWebFolderItems(dest2);
      }
      ShowTotal(TotalDupWebFolderItems);
      CountedDupWebFolderItems = 0;
      CleanupDuplicateWebFolderFolders(dest2);
      Platform::Thread::Yield();
    }

    ResetProgress();
    CountWebFolderFiles(f2);
    ShowPass(passes, passes);
    if (stopped) return;
    GlobalThings::CountedWebFolderFiles = 0;
    ShowTotal(TotalWebFolderFiles);
    CountWebFiles(f2);
  } catch (...) {
    Platform::RethrowIfUnwinding();
    Platform::MsgBox(
        "An error occurred while synchronizing the duplicate web folder. It is recommended to refresh the duplicate "
        "web folder and then optimize your entire web folder.");
  }
}

std::int32_t DupWebFolderThread::PathFields(const Platform::FolderItem& folder) {
  return static_cast<std::int32_t>(Platform::CountFieldsB(folder.AbsolutePath(), GlobalThings::sep));
}

void DupWebFolderThread::CountLevels(const Platform::FolderItemPtr& folder) {
  Platform::CheckStack();
  for (const Platform::FolderItemPtr& item : FolderSnapshot(*folder)) {
    if (MainWindow::instance().StopButtonPressed) return;
    if (item->Directory()) {
      levelCount = std::max(levelCount, PathFields(*item));
      CountLevels(item);
    }
    Platform::Thread::Yield();
  }
}
