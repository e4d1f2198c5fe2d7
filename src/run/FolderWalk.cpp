// The two walks of a folder run. The counting walk tidies the names of the
// items it meets and counts the files the run will take; the handling walk
// hands those files to the page optimizer. Each folder's items are taken
// once, from a list made when the walk enters the folder (after the
// counting walk's renames), so no item is met twice or missed while the
// folder changes. A folder the handling walk meets that the counting walk
// did not appeared during the run; its duplicate is brought in step before
// its files are handed on. A stop request or a failed file ends both walks
// before the next item, at every level. Links are taken as themselves and
// never entered, so a link back to an ancestor cannot make a walk loop.
#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/WebFolderLocation.h"
#include "optimizers/DuplicateWebFolderContents.h"
#include "optimizers/RunTotals.h"
#include "platform/files/ExtendedAttributes.h"
#include "platform/files/FolderItems.h"
#include "platform/files/TreeCopying.h"
#include "platform/runtime/StackCheck.h"
#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StaticText.h"
#include "run/FileTest.h"
#include "run/PageOptimizerCall.h"
#include "run/ProcessThread.h"
#include "run/RunItems.h"
#include "run/WebFolderPath.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool WalkMustStop() {
  const MainWindowShared& window = MainWindowShared::Live();
  return window.StopButtonPressed || window.SaveOptFileError;
}

// The walks' own name rules, before the file test: an invisible name and,
// while the special names are not optimized, a special name.
bool PassedOverByName(const std::string& name) {
  return Platform::Left(name, 1) == "." || OptimizeModule::IsSpecialName(name);
}

// Blanks trimmed off the names of the folder's items on disk. A rename
// never replaces an item: one whose trimmed name is taken keeps its name,
// and its row says so.
void TrimItemNames(const Platform::FolderItem& folder) {
  for (const Platform::FolderItemPtr& item : Platform::StoredItems(folder)) {
    if (WalkMustStop()) return;
    const std::string name = item->Name();
    const std::string trimmed = Platform::Trim(name);
    if (trimmed != name && !item->SetName(trimmed)) RunItems::AddFileRow(*item, "(not renamed)");
  }
}

}  // namespace

void ProcessThread::CountFiles(const Platform::FolderItemPtr& folder) { CountFolder(folder, true); }

void ProcessThread::CountFolder(const Platform::FolderItemPtr& folder, bool countsFiles) {
  Platform::CheckStack();
  if (WalkMustStop()) return;
  TrimItemNames(*folder);
  countedFolders_.insert(folder->NativePath());
  for (const Platform::FolderItemPtr& item : Platform::StoredItems(*folder)) {
    if (WalkMustStop()) return;
    const std::optional<Platform::ItemStatus> status = item->Status();
    if (status && status->directory) {
      metFolders_.insert(item->NativePath());
      if (item->Count() > 0) {
        const auto depth = static_cast<std::int32_t>(Platform::CountFields(item->AbsolutePath(), GlobalThings::sep));
        if (ap < depth) ++OptimizeModule::totalLevels;
        ap = depth;
        // The sub-folder's names are tidied and its depths counted in every
        // run; its files count only when the run will hand them on.
        CountFolder(item, countsFiles && GlobalThings::recursiveFolder);
      }
      Platform::Thread::Yield();
    } else {
      pn = item->Name();
      if (countsFiles && !PassedOverByName(pn)) {
        if (OptimizeModule::FileOK(item, status)) ++GlobalThings::TotalWebFiles;
        Platform::Thread::Yield();
      }
    }
    Platform::Thread::Yield();
  }
}

bool ProcessThread::AppearedDuringRun(const Platform::FolderItem& folder, const Platform::FolderItem& item) const {
  return countedFolders_.contains(folder.NativePath()) && !metFolders_.contains(item.NativePath());
}

void ProcessThread::HandleFiles(const Platform::FolderItemPtr& folder) {
  Platform::CheckStack();
  for (const Platform::FolderItemPtr& item : Platform::StoredItems(*folder)) {
    if (WalkMustStop()) return;
    const std::optional<Platform::ItemStatus> status = item->Status();
    if (status && status->directory) {
      if (GlobalThings::recursiveFolder && item->Count() > 0) {
        // Its duplicate may hold it under its name before the rename, and
        // lack the files the run does not optimize.
        if (AppearedDuringRun(*folder, *item)) {
          if (const auto place = OptimizeModule::LocateInWebFolder(folder->NativePath()))
            OptimizeModule::CompleteFolderAppearedDuringRun(item, OptimizeModule::DuplicateItemAt(place->below));
        }
        HandleFiles(item);
      }
    } else {
      HandleFile(item, status);
    }
    Platform::Thread::Yield();
  }
}

bool ProcessThread::ReadFileText(const Platform::FolderItemPtr& file,
                                 const std::optional<Platform::ItemStatus>& lookedAt) {
  // A text is read here, and the opening tells a file gone from one that
  // is no regular file; an image is only read later, so it is looked at
  // first.
  if (isJpegPng) {
    if (!file->Exists()) {
      RunItems::AddFileRow(*file, "(not found)");
      return false;
    }
    // A pipe would hold an image's reader for ever, waiting for a writer.
    if (Platform::IsSpecialFile(*file)) {
      RunItems::AddFileRow(*file, "(not readable)");
      return false;
    }
    return true;
  }
  textStream = Platform::TextInputStream::Open(*file, lookedAt);
  if (!textStream) {
    RunItems::AddFileRow(*file, file->LastErrorCode() == ENOENT ? "(not found)" : "(not readable)");
    return false;
  }
  FileText = textStream->ReadAll();
  textStream->Close();
  return true;
}

void ProcessThread::CallPageOptimizer(std::optional<std::string> creator) {
  // An image goes unread, with the empty text; a text with the status it
  // was read with, whose dates its output takes.
  if (isJpegPng) {
    OptimizeModule::PageOptimizerCall()(fOrig, std::string(), Level, std::nullopt);
  } else {
    OptimizeModule::PageOptimizerCall()(fOrig, std::move(FileText), Level,
                                        OptimizeModule::SourceAsRead{textStream->Status(), std::move(creator)});
  }
}

bool ProcessThread::TakenAsTextWithoutCopy(const Platform::FolderItemPtr& file, const Platform::ItemStatus& status) {
  const std::string name = file->Name();
  return !PassedOverByName(name) && !RunItems::IsImageName(name) && OptimizeModule::FileOK(file, status);
}

Platform::FolderItemPtr ProcessThread::DuplicateFolderNow(const Platform::FolderItem& folder) {
  const auto place = OptimizeModule::LocateInWebFolder(folder.NativePath());
  return place ? GlobalThings::DuplicateFolderBelow(place->below) : nullptr;
}

void ProcessThread::CopyDeferredFiles() {
  if (!deferredCopies_) return;
  deferredCopies_->CopyThoseStillMissing();
  deferredCopies_.reset();
}

void ProcessThread::HandleFile(const Platform::FolderItemPtr& file, const std::optional<Platform::ItemStatus>& status) {
  // Every visible file met counts towards the original size, also one the
  // run then refuses. Its creator code comes with its fork's length, from
  // one look where it bears neither.
  const bool visible = file->Visible();
  const std::optional<Platform::CreatorAndFork> attributes =
      visible ? Platform::CreatorAndForkOf(file->NativePath()) : std::nullopt;
  const std::int64_t forkLength = attributes ? static_cast<std::int64_t>(attributes->forkLength) : 0;
  const std::int64_t size = visible ? (status ? status->length : 0) + forkLength : 0;
  if (PassedOverByName(file->Name()) || !OptimizeModule::FileOK(file, status)) {
    OptimizeModule::origSize += size;
    return;
  }

  ++prg;
  Platform::ControlOf<Platform::ProgressBar>("MainWindow", "ProgressBar1").SetValue(prg);
  // The number changes with every file; the label shows the latest once per repaint.
  Platform::ControlOf<Platform::StaticText>("MainWindow", "FilesProcessingNumber")
      .SetTextBeforeRepaint(Platform::Str(prg));
  Platform::ControlOf<Platform::StaticText>("MainWindow", "van").SetVisible(true);

  im = file->Name();
  isJpegPng = RunItems::IsImageName(im);
  // A file gone since the folder was listed, or one that cannot be read,
  // gets its row and counts in no total; the walk goes on.
  if (!ReadFileText(file, status)) return;
  OptimizeModule::origSize += size;
  OptimizeModule::webSize += size;

  fOrig = file;
  GlobalThings::ItemPath = file->NativePath();
  const auto place = OptimizeModule::LocateInWebFolder(GlobalThings::ItemPath);
  pos = place ? place->namePosition : 0;
  Level = place ? place->below : std::string();
  CallPageOptimizer(attributes ? std::optional(attributes->creator) : std::nullopt);
}
