// One file or link of the contents update. A link is copied as a link,
// pointing where its original points; a copy that points elsewhere, or a
// file in its place, is deleted first. A file the optimizer does not take (not
// a web file, or one whose folder's or own name is excluded) is copied
// into the duplicate when it is missing there and copied again when its
// date differs. A web file is left to the optimizing run that the
// operation offers: it is reported "to be optimized yet" and flagged, and
// a missing one is copied with a date of its own that differs from the
// original's, so that a Date + Time run takes it.
//
// Dates are compared as the short date and long time texts of one
// formatter, to the second. A copy is replaced in one step, so the
// duplicate never holds half a file; where only the letter case of the
// name changes, the old name goes once the new copy is complete.
#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "core/WebFolderLocation.h"
#include "duplicate/DupWebFolderThread.h"
#include "duplicate/SyncLog.h"
#include "platform/files/PosixPath.h"
#include "platform/files/TreeCopying.h"
#include "platform/text/Strings.h"
#include "settings/Exclusions.h"
#include "settings/FileNameTests.h"
#include "settings/PrefsSettings.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr const char* kToBeOptimized = "File to be optimized yet - ";

std::optional<Platform::Date> LocalDate(const std::optional<Platform::FileTime>& modified) {
  if (!modified) return std::nullopt;
  return Platform::Date::FromSeconds(std::chrono::floor<std::chrono::seconds>(*modified).time_since_epoch().count());
}

std::string DateText(const std::optional<Platform::FileTime>& modified) {
  const std::optional<Platform::Date> date = LocalDate(modified);
  return date ? date->ShortDate() + date->LongTime() : std::string();
}

// An image whose optimizer is off keeps its old contents in the duplicate.
bool ImageLeftAsItIs(const std::string& name) {
  if (!PrefsSettings::IsOn("OptimizeJPEGimages")) {
    for (const char* extension : {".jpg", ".jpeg", ".jpe", ".jfif", ".jif"})
      if (Platform::InStr(name, extension) > 0) return true;
  }
  return !PrefsSettings::IsOn("OptimizePNGimages") && Platform::InStr(name, ".png") > 0;
}

bool SameItem(const Platform::FolderItem& a, const Platform::FolderItem& b) {
  std::error_code error;
  return std::filesystem::equivalent(a.NativePath(), b.NativePath(), error);
}

}  // namespace

bool DupWebFolderThread::UpdateFile(const Platform::FolderItemPtr& file,
                                    const std::optional<Platform::FileTime>& modified,
                                    const Platform::FolderItem& originalFolder,
                                    const Platform::FolderItem& duplicateFolder, const Platform::Date& levelStart) {
  const std::string name = file->Name();
  Platform::FolderItemPtr copy = GlobalThings::CounterpartIn(duplicateFolder, originalFolder, name);
  if (!copy) {
    ReportUnreadable(duplicateFolder);
    return false;
  }
  const std::string shownPath = Platform::JoinPath(duplicateFolder.NativePath(), name);
  // One look at the copy answers what it is and its date.
  const std::optional<Platform::ItemStatus> copyStatus = copy->Status();
  const Platform::StoredKind copyKind = Platform::LookOf(copyStatus).kind;
  // A link where the file belongs is removed as itself; the file is then
  // missing.
  if (copyKind == Platform::StoredKind::Link && !DeleteFromDuplicate(*copy, kFileAlias, copy->NativePath()))
    return true;
  const bool webFile = GlobalThings::ThisFileOK(file) && !GlobalThings::IsExcludedName(originalFolder.Name()) &&
                       !GlobalThings::IsExcludedName(name);
  if (copyKind == Platform::StoredKind::Missing || copyKind == Platform::StoredKind::Link) {
    AddFile(file, duplicateFolder, webFile, levelStart);
    return true;
  }
  if (copyKind == Platform::StoredKind::Folder) {
    SyncLog::AppendFailure(webFile ? "add file " : "replace file ", shownPath, EISDIR);
    return true;
  }
  const bool datesDiffer = !Platform::SameText(DateText(modified), DateText(copyStatus->modified));
  const bool caseDiffers = PrefsSettings::IsOn("ConsiderCase") && copy->Name() != name;
  if (!webFile) {
    if (datesDiffer || caseDiffers) ReplaceCopy(file, copy, duplicateFolder);
  } else if (datesDiffer) {
    GlobalThings::needsOptimizing = true;
    SyncLog::AppendWebFolderEntry(kToBeOptimized, file->NativePath());
    if (ImageLeftAsItIs(name)) {
      if (const std::optional<Platform::FileTime> date = file->ModificationDate()) copy->SetModificationDate(*date);
    }
  } else if (caseDiffers) {
    // The copy under the old name goes; the run makes the new one.
    if (DeleteQuietly(*copy)) {
      GlobalThings::needsOptimizing = true;
      SyncLog::AppendWebFolderEntry(kToBeOptimized, file->NativePath());
    } else {
      SyncLog::AppendFailure("replace file ", copy->NativePath(), copy->LastErrorCode());
    }
  }
  return true;
}

bool DupWebFolderThread::UpdateLink(const Platform::FolderItemPtr& link, const Platform::FolderItem& originalFolder,
                                    const Platform::FolderItem& duplicateFolder) {
  const Platform::FolderItemPtr copy = GlobalThings::CounterpartIn(duplicateFolder, originalFolder, link->Name());
  if (!copy) {
    ReportUnreadable(duplicateFolder);
    return false;
  }
  if (SameLink(*link, *copy)) return true;
  const std::string copyPath = Platform::JoinPath(duplicateFolder.NativePath(), link->Name());
  // A folder in the link's place is left to the folder passes, which delete
  // it as a folder whose counterpart is a link.
  if (copy->Directory()) return true;
  if (copy->Exists() && !DeleteFromDuplicate(*copy, kFileAlias, copy->NativePath())) return true;
  if (Platform::CopyLinkExactly(*link, duplicateFolder)) {
    SyncLog::AppendEntry("Added file ", copyPath);
  } else {
    SyncLog::AppendFailure("add file ", copyPath, link->LastErrorCode());
  }
  return true;
}

bool DupWebFolderThread::SameLink(const Platform::FolderItem& a, const Platform::FolderItem& b) {
  const std::optional<std::string> target = Platform::LinkTarget(a);
  return target && target == Platform::LinkTarget(b);
}

void DupWebFolderThread::AddFile(const Platform::FolderItemPtr& file, const Platform::FolderItem& duplicateFolder,
                                 bool webFile, const Platform::Date& levelStart) {
  const std::string copyPath = Platform::JoinPath(duplicateFolder.NativePath(), file->Name());
  if (!UnoptimizedCopy::CopyInto(*file, duplicateFolder)) {
    SyncLog::AppendFailure("add file ", copyPath, file->LastErrorCode());
    return;
  }
  if (!webFile) {
    SyncLog::AppendEntry("Added file ", copyPath);
    return;
  }
  // The walk's start with the copy's own seconds plus one: never the
  // original's date, so a Date + Time run takes the file.
  Platform::FolderItem copy(copyPath);
  Platform::Date stamp = levelStart;
  stamp.SetSecond(LocalDate(copy.ModificationDate()).value_or(levelStart).Second() + 1);
  if (!copy.SetModificationDate(Platform::FileTime(std::chrono::seconds(stamp.Seconds())))) {
    const int error = copy.LastErrorCode();
    DeleteQuietly(copy);
    SyncLog::AppendFailure("add file ", copyPath, error);
    return;
  }
  GlobalThings::needsOptimizing = true;
  SyncLog::AppendWebFolderEntry(kToBeOptimized, file->NativePath());
}

void DupWebFolderThread::ReplaceCopy(const Platform::FolderItemPtr& file, const Platform::FolderItemPtr& copy,
                                     const Platform::FolderItem& duplicateFolder) {
  // The new copy takes the original's name, in letter case too.
  const Platform::FolderItem target(Platform::JoinPath(duplicateFolder.NativePath(), file->Name()));
  if (!LiesInDuplicate(target)) {
    SyncLog::AppendFailure("replace file ", target.NativePath(), EPERM);
    return;
  }
  if (!file->CopyFileOver(target)) {
    SyncLog::AppendFailure("replace file ", target.NativePath(), file->LastErrorCode());
    return;
  }
  UnoptimizedCopy::Mark(target);
  if (copy->NativePath() != target.NativePath() && !SameItem(*copy, target) && !DeleteQuietly(*copy)) {
    SyncLog::AppendFailure("replace file ", copy->NativePath(), copy->LastErrorCode());
    return;
  }
  SyncLog::AppendEntry("Replaced file ", target.NativePath());
}
