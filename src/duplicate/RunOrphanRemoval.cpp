// The clean-up a run asks for when it made a folder of the duplicate web
// folder that the web folder has new: the items beside it whose counterpart
// is gone (the same folder under its name before a rename) are removed as
// the synchronise's clean-ups remove orphans, with the same entries in the
// Refresh/Sync Log. Only that one folder's items are judged: below an item
// whose counterpart exists nothing is touched, and nothing is done beside
// a web folder that cannot be listed. The run's progress display is left
// as the run had it.
#include "core/DuplicateOrphans.h"
#include "core/WebFolderLocation.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/FolderSnapshot.h"
#include "mainwindow/MainWindow.h"

void DupWebFolderThread::InstallOrphanRemoval() {
  DuplicateOrphans::Install([](const Platform::FolderItemPtr& folder, const Platform::FolderItemPtr& counterpart) {
    const OwnedFolders owned = FindOwnedFolders();
    if (!owned.refusal.empty() || !owned.duplicate) return;
    DupWebFolderThread cleanup;
    cleanup.f2 = owned.webFolder;
    cleanup.dest1 = owned.outputFolder;
    cleanup.dest2 = owned.duplicate;
    cleanup.RemoveOrphansOf(folder, counterpart);
  });
}

void DupWebFolderThread::RemoveOrphansOf(const Platform::FolderItemPtr& folder,
                                         const Platform::FolderItemPtr& counterpart) {
  if (!folder || !counterpart || (!LiesInDuplicate(*folder) && folder->NativePath() != dest2->NativePath())) return;
  MainWindow& window = MainWindow::instance();
  const int shownValue = window.ProgressBar1.Value();
  const std::string shownNumber = window.FilesProcessingNumber.Text();
  for (const Platform::FolderItemPtr& item : FolderSnapshot(*folder)) {
    const Platform::FolderItemPtr paired = GlobalThings::CounterpartIn(*counterpart, *folder, item->Name());
    if (!paired) break;
    if (paired->Exists()) continue;
    CleanFile(item, paired);
    if (!item->Directory()) continue;
    // The orphaned folders go one level a pass, innermost first.
    levelCount = PathFields(*item);
    CountLevels(item);
    for (std::int32_t level = PathFields(*item); level <= levelCount && item->Exists(); ++level)
      CleanFolder(item, paired);
  }
  window.ProgressBar1.SetValue(shownValue);
  window.FilesProcessingNumber.SetText(shownNumber);
}
