// The worker of one optimizing run: a cooperative thread that the main
// window creates for the run and drops when the run's body returns. It
// counts and walks the run's folders, hands each accepted file to the page
// optimizer and finishes the run. Its properties live only as long as the
// run; every one starts empty, 0, false or without an item.
#pragma once

#include "optimizers/DuplicateWebFolderContents.h"
#include "platform/files/FolderItem.h"
#include "platform/files/TextInputStream.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Date.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

class ProcessThread : public Platform::Thread {
 public:
  ProcessThread();

  // The run's operations, in the order of the class's method table.
  // Counts into GlobalThings::TotalWebFiles the files of `folder` that the
  // run will hand on (those of its sub-folders only while
  // GlobalThings::recursiveFolder is set), and into
  // OptimizeModule::totalLevels the folder depths it enters (always all
  // of them). Trims blanks off the names of the items it meets on disk.
  void CountFiles(const Platform::FolderItemPtr& folder);
  // Hands the accepted files of `folder` (and of its sub-folders while
  // GlobalThings::recursiveFolder is set) to the page optimizer, one at a
  // time, adding up OptimizeModule::origSize and webSize and moving the
  // progress display on.
  void HandleFiles(const Platform::FolderItemPtr& folder);
  void FinishProcess();
  void CreateTempFolder(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination);
  void PrepareUpdateDupWFdir();
  void UpdateDupWebFolderDirectory(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination);

  std::int32_t prg = 0;                                   // files handed to the page optimizer by the walk so far
  std::unique_ptr<Platform::TextInputStream> textStream;  // the stream the current text file is read through
  std::string FileText;                                   // the text file read, until the page optimizer takes it
  Platform::FolderItemPtr fOrig;                          // the file being handed to the page optimizer
  std::int32_t pos = 0;              // 1-based position of the web folder's name in the current path; 0 outside it
  std::string Level;                 // the current file's path below the web folder; empty outside it
  std::optional<Platform::Date> dt;  // the moment the run started
  std::string im;                    // the current file's name
  std::string pn;                    // the name of the item the counting walk looks at
  bool noFilesAvailable = false;     // the run ended with an empty Log
  std::int32_t ap = 0;               // depth of the folder the counting walk entered last
  Platform::FolderItemPtr f2;        // the web folder whose folder tree is mirrored
  Platform::FolderItemPtr dest2;     // the Optimizer Output folder it is mirrored into
  bool isJpegPng = false;            // the current file is a JPEG or PNG image by its name

 protected:
  // The run.
  void Event_Run() override;

 private:
  // How a branch of the run ended.
  enum class BranchEnd { Gathered, Aborted, Finished };
  void RunSteps();
  void WaitForEmptyPngFolder();
  void BuildBackupFolder();
  void ResetRun();
  BranchEnd RunFileList();
  BranchEnd HandleListItem(const Platform::FolderItemPtr& item, std::int32_t index, std::int32_t count);
  BranchEnd RunChosenFolder();
  BranchEnd RunWebFolder();
  void AbortedReset();
  void HandleRunError();
  void CountFolder(const Platform::FolderItemPtr& folder, bool countsFiles);
  // Whether the handling walk meets `item` in a folder the counting walk
  // listed without meeting it there: it appeared during the run, renamed
  // most often.
  bool AppearedDuringRun(const Platform::FolderItem& folder, const Platform::FolderItem& item) const;
  // Hands on one file met by the walk, judged by the status the walk took
  // of it (nothing when it is gone).
  void HandleFile(const Platform::FolderItemPtr& file, const std::optional<Platform::ItemStatus>& status);
  // Reads a text file into FileText (an image, by isJpegPng, stays
  // unread), judged by `lookedAt` when the caller has just looked at it. A
  // file that is gone or cannot be read gets its Log row, and the answer
  // is false.
  bool ReadFileText(const Platform::FolderItemPtr& file,
                    const std::optional<Platform::ItemStatus>& lookedAt = std::nullopt);
  // Hands fOrig, read by ReadFileText, to the page optimizer, with its
  // creator code where the caller read it.
  void CallPageOptimizer(std::optional<std::string> creator = std::nullopt);
  // Whether the walk hands on `file` to be read as a text when the
  // duplicate holds no copy of it: the page optimizer then writes its
  // output without a copy to write over. Images are optimized over their
  // copies.
  static bool TakenAsTextWithoutCopy(const Platform::FolderItemPtr& file, const Platform::ItemStatus& status);
  // The duplicate's counterpart of a folder of the web folder, as the page
  // optimizer finds its output folder; null when it has none.
  static Platform::FolderItemPtr DuplicateFolderNow(const Platform::FolderItem& folder);
  // Makes the copies the run left out of the duplicate it made and did
  // not write itself.
  void CopyDeferredFiles();

  bool aborted_ = false;                  // the run cannot go on: it ends through the aborted reset
  bool listLeft_ = false;                 // the user chose to skip the rest of the file list
  std::set<std::string> countedFolders_;  // the folders the counting walk listed
  std::set<std::string> metFolders_;      // the folders it met in them
  // The copies left out of the duplicate this run made, for the files it
  // writes itself; only in a run over the entire web folder.
  std::optional<OptimizeModule::DeferredCopies> deferredCopies_;
};
