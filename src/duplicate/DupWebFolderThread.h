// The worker of one operation on the duplicate web folder, the copy of the
// web folder inside the Optimizer Output folder into which runs write the
// optimized files: the duplicate check (the duplicate and its backup made
// when missing), the synchronise operation and the refresh operation, as
// the main window's request flags choose. One object per operation: the
// start function makes it and runs it through the main window's one-worker
// guard, and it lives until its body has returned.
#pragma once

#include "duplicate/OwnedFolders.h"
#include "platform/files/FolderItem.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Date.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

class DupWebFolderThread : public Platform::Thread {
 public:
  static constexpr std::size_t kStackSize = 524288;

  DupWebFolderThread();

  // Installs the start function the main window and the wizard call
  // (DupWebFolderStart::Start): it waits, with the event loop running, until
  // no other worker is alive, then starts a new operation; false when its
  // thread cannot be made. Called once at program start.
  static void InstallStarter();
  // Installs the clean-up a run asks for when it made a folder of the
  // duplicate that the web folder has new (DuplicateOrphans.h). Called once
  // at program start.
  static void InstallOrphanRemoval();

  // The operation's walks, in the order of the class's method table.
  // The copy of `source` made inside `destinationParent` under the source's
  // name, with every folder, file and link, links copied as links (hidden
  // files only while GlobalThings::CopyHiddenFiles is set); pipes, sockets
  // and devices are passed over with a row in the Log. Trims blanks off the
  // names of the source's items on disk first, folder by folder; an item
  // already in the copy is left as it is.
  void DuplicateWebFolder(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destinationParent);
  // Item and file counts of a folder tree, all levels, neither counting nor
  // entering links; each ends early on a stop request.
  void CountDupWebFolderItems(const Platform::FolderItemPtr& folder);
  // Deletes the old duplicate with everything in it (the refresh
  // operation), bottom-up, unlocking each item and taking links as
  // themselves; it ignores a stop request. Only a folder that
  // IsRemovableDuplicate accepts is touched. Rounds over a folder repeat
  // only while the last one deleted something; each item that stays is
  // reported.
  void RemoveDuplicateWebFolder(const Platform::FolderItemPtr& folder);
  // Counts the files into GlobalThings::CountedWebFolderFiles, showing each
  // on the progress display; a stack overflow is reported and ends only the
  // level it happened in.
  void CountWebFiles(const Platform::FolderItemPtr& folder);
  void CountWebFolderItems(const Platform::FolderItemPtr& folder);
  void CountWebFolderFiles(const Platform::FolderItemPtr& folder);
  // Removes the resource forks of the folder's files, all levels, keeping
  // their dates, and reports outside a refresh each fork that held
  // resources. A stop request ends it.
  void DeleteResForks(const Platform::FolderItemPtr& folder);
  // The passes of the synchronise operation over f2, dest1 and dest2: the
  // contents update, the orphaned files, one orphaned-folder pass per folder
  // level of the deeper tree, and the web folder's files counted. Returns
  // normally after a stop or an error, which it reports.
  void SynchronizeDupWebFolder();
  // Raises levelCount to the greatest number of path fields of a folder
  // below `folder`, links not followed.
  void CountLevels(const Platform::FolderItemPtr& folder);
  // The number of path fields of a folder, as levelCount counts them.
  static std::int32_t PathFields(const Platform::FolderItem& folder);
  // Brings the duplicate of `original` (a folder of the web folder) inside
  // `duplicateParent` in step with it, all levels: folders made and their
  // letter case carried over, files added or replaced, web files that
  // changed reported (and flagged in GlobalThings::needsOptimizing) for the
  // optimizing run. At the top, f2 inside dest1 is dest2.
  void UpdateDuplicateWebFolderContents(const Platform::FolderItemPtr& original,
                                        const Platform::FolderItemPtr& duplicateParent);
  // The clean-ups of the duplicate web folder (`folder` is dest2, paired
  // with f2): files whose counterpart is missing or a link, and hidden files
  // while hidden files are not copied; then empty folders whose counterpart
  // is missing (one level per call) and folders whose counterpart is a link.
  // Nothing is deleted below a web folder that cannot be read.
  void CleanupDuplicateWebFolderFiles(const Platform::FolderItemPtr& folder);
  void CleanupDuplicateWebFolderFolders(const Platform::FolderItemPtr& folder);
  // The copy of the source's optimizable files (GlobalThings::ThisFileOK)
  // inside `destination`, in folders mirroring the source's, with the same
  // name trimming as DuplicateWebFolder; a copy older than its original is
  // replaced.
  void CreateBackupFolder(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination);

  // The fields, in the order of declaration.
  std::int32_t TotalDupWebFolderItems = 0;    // items of the duplicate counted for a clean-up pass
  std::int32_t CountedDupWebFolderItems = 0;  // items of the duplicate visited by a clean-up pass
  std::int32_t TotalWebFolderFiles = 0;       // files counted by CountWebFolderFiles
  std::string ExclFolder;                     // GlobalThings::ExcludedFilesFolders as the operation started
  Platform::FolderItemPtr f2;                 // the web folder
  Platform::FolderItemPtr dest1;              // the Optimizer Output folder
  Platform::FolderItemPtr dest2;              // the duplicate web folder, named GlobalThings::WebFolderName
  std::string tempCode;                       // the report entry a walk is building
  std::int32_t levelCount = 0;                // folder depth measured by the synchronise passes

 protected:
  void Event_Run() override;

 private:
  enum class Operation { DuplicateCheck, Synchronise, Refresh };
  enum class TreeCopy { Duplicate, Backup };

  // The message of a tree deeper than the thread's stack.
  static void ShowStackOverflow();

  // Event_Run's stages (DupWebFolderThread.cpp, OperationEnd.cpp).
  void SetUp(Operation operation, const OwnedFolders& owned);
  void RunDuplicateCheck();
  void RunSynchronise();
  void RunRefresh();
  void CountDuplicateFiles();
  void CapitaliseDuplicate(const Platform::FolderItemPtr& duplicate);

  // The duplicate made whole or not at all (WholeDuplicate.cpp): true when
  // it was built complete and put in place; a failure is reported.
  bool BuildWholeDuplicate();
  Platform::FolderItemPtr UnfinishedDuplicate() const;
  // Deletes what a duplicate cut short left; false, reported, when it stays.
  bool DeleteUnfinished(const Platform::FolderItemPtr& unfinished);
  void FindDuplicateAgain();
  void End(Operation operation);
  void OfferToOptimize();
  void RestoreSmartHandlingMode();
  void ResetCounters();

  // The walk behind DuplicateWebFolder and CreateBackupFolder (TreeCopy.cpp):
  // `target` is the copy of `source`, made when missing; the duplicate's
  // files are placed as asked.
  void CopyTree(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& target, TreeCopy kind,
                Platform::CopyPlacement placement = Platform::CopyPlacement::RenamedIntoPlace);
  void CopyFolder(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& target, TreeCopy kind);
  // False when the folder's walk must end. `targetMade`: the walk made
  // `target` itself.
  bool CopyItem(const Platform::FolderItemPtr& item, const Platform::FolderItem& sourceFolder,
                const Platform::FolderItem& target, bool targetMade, TreeCopy kind);
  bool ReplaceOlderCopy(const Platform::FolderItem& file, Platform::FolderItem& copy);
  bool ReportCopyError(const Platform::FolderItem& item, int code, TreeCopy kind);
  void ReportSpecialFile(const Platform::FolderItem& item);
  void TrimItemNames(const Platform::FolderItem& folder);

  // The removal's levels (DuplicateRemoval.cpp); RemoveItemsOnce answers
  // whether it deleted anything.
  void RemoveFolder(const Platform::FolderItemPtr& folder);
  bool RemoveItemsOnce(const Platform::FolderItem& folder);
  void DeleteItem(Platform::FolderItem& item, bool& deleted);
  void ReportUndeletable();

  // The contents update's levels (ContentsUpdate.cpp, FileUpdate.cpp).
  void UpdateFolder(const Platform::FolderItemPtr& original, const Platform::FolderItemPtr& duplicateParent,
                    Platform::FolderItemPtr duplicate);
  // The duplicate folder to walk, made or renamed as needed; null when it
  // cannot be walked.
  Platform::FolderItemPtr BringFolderInStep(const Platform::FolderItem& original,
                                            const Platform::FolderItemPtr& duplicateParent,
                                            Platform::FolderItemPtr duplicate);
  // False when the folder's walk must end. `modified` is the file's date as
  // the walk just looked at it.
  bool UpdateFile(const Platform::FolderItemPtr& file, const std::optional<Platform::FileTime>& modified,
                  const Platform::FolderItem& originalFolder, const Platform::FolderItem& duplicateFolder,
                  const Platform::Date& levelStart);
  bool UpdateLink(const Platform::FolderItemPtr& link, const Platform::FolderItem& originalFolder,
                  const Platform::FolderItem& duplicateFolder);
  // Both are links that point to the same place.
  static bool SameLink(const Platform::FolderItem& a, const Platform::FolderItem& b);
  void AddFile(const Platform::FolderItemPtr& file, const Platform::FolderItem& duplicateFolder, bool webFile,
               const Platform::Date& levelStart);
  void ReplaceCopy(const Platform::FolderItemPtr& file, const Platform::FolderItemPtr& copy,
                   const Platform::FolderItem& duplicateFolder);

  // The clean-ups' walk (CleanupWalk.cpp): a folder of the duplicate beside
  // its web folder counterpart (null when it has none), items from the last
  // to the first, each handed to CleanFile or CleanFolder.
  enum class Cleanup { Files, Folders };
  void CleanupLevel(const Platform::FolderItemPtr& folder, const Platform::FolderItemPtr& counterpart, Cleanup kind);
  // The web folder counterpart to walk beside a folder of the duplicate;
  // null when it has none.
  static Platform::FolderItemPtr FolderCounterpart(const Platform::FolderItemPtr& counterpart);
  void CleanFile(const Platform::FolderItemPtr& item, const Platform::FolderItemPtr& counterpart);
  void CleanFolder(const Platform::FolderItemPtr& folder, const Platform::FolderItemPtr& counterpart);
  // The run's clean-up (RunOrphanRemoval.cpp): the items of `folder` whose
  // counterpart in `counterpart` is gone, files and folders, all levels.
  void RemoveOrphansOf(const Platform::FolderItemPtr& folder, const Platform::FolderItemPtr& counterpart);

  // Deletions in the duplicate (DuplicateDeletion.cpp). Only an item that
  // lies inside dest2 by its exact path is deleted; it is unlocked first.
  // `deletion` gives the entry's lead and the failure's action.
  struct Deletion {
    const char* entry;
    const char* failure;
  };
  static const Deletion kOrphanedFile, kFileAlias, kOrphanedFolder, kFolderAlias;
  bool LiesInDuplicate(const Platform::FolderItem& item) const;
  bool DeleteFromDuplicate(Platform::FolderItem& item, const Deletion& deletion, const std::string& shownPath);
  bool DeleteQuietly(Platform::FolderItem& item);
  // One line per folder of the web folder or the duplicate that a pass
  // could not list, however many passes meet it.
  void ReportUnreadable(const Platform::FolderItem& folder);

  // One file of DeleteResForks (ResourceForkRemoval.cpp).
  void RemoveForkOf(const Platform::FolderItemPtr& file);

  // The counting walks' levels (CountingWalks.cpp).
  void CountItemsIn(const Platform::FolderItemPtr& folder, std::int32_t& counter);
  void CountFilesIn(const Platform::FolderItemPtr& folder, std::int32_t& counter, bool shown);
  void CountFileLevel(const Platform::FolderItemPtr& folder, std::int32_t& counter, bool shown);

  Platform::FolderItemPtr namesake_;  // dest1's item named like the web folder on disk
  Platform::FolderItemPtr backup_;    // "Quillmere Backup"; null when it has no place
  std::optional<Platform::Date> startTime_;
  // A full disk, quota or file-size limit ended the copy walk at every level.
  bool copyAbandoned_ = false;
  // The copy walk left something uncopied that it could read: the copy is
  // not whole.
  bool copyFailed_ = false;
  // The folder the copy walk makes its tree in, for its messages.
  std::string copyInto_;
  // How the copy walk places the duplicate's files.
  Platform::CopyPlacement copyPlacement_ = Platform::CopyPlacement::RenamedIntoPlace;
  // The old duplicate could not be deleted whole.
  bool removalIncomplete_ = false;
  // Items whose deletion failed, by path, with the error.
  std::map<std::string, int> undeletable_;
  // The folders ReportUnreadable reported during this synchronise.
  std::set<std::string> unreadable_;
  // The items whose trimmed name was taken, reported once although both
  // the duplicate's and the backup's walk meet them.
  std::set<std::string> unrenamed_;
};
