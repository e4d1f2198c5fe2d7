#pragma once

// Bringing the duplicate web folder up to date in the middle of a run: the
// image optimizer fills in its missing files when the output file of an
// image is missing, so that it finds an unchanged copy of the image there;
// the page optimizer makes its missing folders when a file's output folder
// is missing.

#include "platform/files/FolderItem.h"

#include <functional>
#include <vector>

namespace OptimizeModule {

// The copies a run that makes the duplicate leaves out, for files whose
// outputs it writes itself: copying such a file first would write it
// twice. Whatever the run did not write in the end (a file it refused,
// one it failed on, or every file when it ended early) is copied then.
class DeferredCopies {
 public:
  // `writtenByRun`: whether the run writes the output of this file of the
  // web folder, of the status given, when it finds no copy of it.
  // `mirrorNow`: the duplicate's counterpart of a folder of the web folder
  // as it stands when asked (the run may have renamed the duplicate or a
  // folder of it since the copy was left out), null when it has none.
  DeferredCopies(std::function<bool(const Platform::FolderItemPtr&, const Platform::ItemStatus&)> writtenByRun,
                 std::function<Platform::FolderItemPtr(const Platform::FolderItem&)> mirrorNow);

  // Whether the walk leaves the copy of this regular file of `folder`, of
  // the status the walk just found, to the run.
  bool Defer(const Platform::FolderItemPtr& file, const Platform::ItemStatus& status,
             const Platform::FolderItemPtr& folder);

  // Copies each file left to the run that still has no counterpart, as
  // the walk would have copied it, and forgets them all. A stop request
  // ends it before the next file: those left go to the next run, which
  // finds no copy and so takes the file as changed.
  void CopyThoseStillMissing();

 private:
  struct Deferred {
    Platform::FolderItemPtr file, folder;
  };
  std::function<bool(const Platform::FolderItemPtr&, const Platform::ItemStatus&)> writtenByRun_;
  std::function<Platform::FolderItemPtr(const Platform::FolderItem&)> mirrorNow_;
  std::vector<Deferred> deferred_;
};

// Mirrors `source` (a folder of the web folder, or the web folder itself)
// inside `destination` (the folder that stands for the source's parent,
// the Optimizer Output folder at the top): creates the missing folders and
// copies every visible file and link that has no copy there yet (a file's
// copy marked as unoptimized, UnoptimizedCopy.h). Never replaces anything
// and never follows a symbolic link. A folder it makes whole inside the
// duplicate web folder has its parent cleaned of the items whose
// counterpart the web folder no longer has (DuplicateOrphans.h): that
// folder may be one the web folder renamed. Shows its progress as an
// indeterminate bar and a status line in the main window.
void UpdateDuplicateWFContents(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination);

// The folders of the same walk: makes the folders of `source`'s tree that
// are missing inside `destination`, and stops as soon as the main window's
// Stop button has been pressed. Only a folder it makes gets the files and
// links of its counterpart copied, quietly (a stop ends that too), and its
// parent cleaned as above. True when it made the whole tree anew: the
// mirror of `source` and of every folder below it made by this walk and
// walked to its end, no folder's name beginning or ending in blanks (a run
// trims them off). With `deferred`, the copies it takes are left out there
// and then; none in a folder whose name a run trims, which that run
// renames with its mirror.
bool UpdateDuplicateWebfolderDir(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination,
                                 DeferredCopies* deferred = nullptr);

// A folder of the web folder that appeared in the middle of a run, one
// renamed most often, whose counterpart the duplicate already holds (under
// the new name, made before): the counterpart's tree gets the files and
// links it lacks, quietly, and `destination`, the folder that stands for
// the source's parent, is cleaned as beside a folder the walk makes, so the
// folder under its name before the rename goes. A missing counterpart is
// left to be made when a file needs it.
void CompleteFolderAppearedDuringRun(const Platform::FolderItemPtr& source, const Platform::FolderItemPtr& destination);

}  // namespace OptimizeModule
