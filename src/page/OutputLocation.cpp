#include "page/OutputLocation.h"

#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "core/WebFolderLocation.h"
#include "platform/files/PosixPath.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"

#include <cerrno>

namespace OptimizeModule {
namespace {

struct OutputPlace {
  std::string path;
  std::string logLabel;
};

OutputPlace OutputPlaceOf(const PageCall& call) {
  using GlobalThings::OptimizerOutputPath, GlobalThings::PageName, GlobalThings::sep, GlobalThings::WebFolderName;
  // "Inside" compares whole path components. A file outside takes the
  // outside form whatever the input kind: with its empty subPath the inside
  // form would name the duplicate web folder itself.
  if (GlobalThings::IsInsideWebFolder(call.sourcePath))
    return {OptimizerOutputPath + WebFolderName + sep + call.subPath, WebFolderName + sep + call.subPath};
  const bool singleFile = Platform::ControlOf<Platform::RadioButton>("MainWindow", "SelectAFile").Value();
  return {OptimizerOutputPath + (singleFile ? "" : call.subPath) + PageName, call.subPath + PageName + "*"};
}

// The folder of the duplicate that stands for the folder of a file of the
// web folder, paired level by level as the synchroniser pairs them. A
// folder found only ignoring case may be another folder's, one whose name
// differs only in letter case; the file's own is then missing.
Platform::FolderItemPtr PairedOutputFolder(const PageCall& call) {
  const std::size_t lastSep = call.subPath.rfind(GlobalThings::sep);
  return GlobalThings::DuplicateFolderBelow(lastSep == std::string::npos ? "" : call.subPath.substr(0, lastSep));
}

// The item at the output's place, and its status when the look that found
// it told it: a look by the output's exact name that found the item, or
// found nothing by any name (the item then bears that name and is missing).
struct FoundOutput {
  Platform::FolderItemPtr item;  // null while a folder on the way is missing
  bool statusKnown = false;
  std::optional<Platform::ItemStatus> status;
};

FoundOutput OutputItemAt(const PageCall& call, const std::string& path) {
  FoundOutput found;
  if (!GlobalThings::IsInsideWebFolder(call.sourcePath)) {
    found.item = Platform::FolderItem::FromPath(path);
    return found;
  }
  const Platform::FolderItemPtr folder = PairedOutputFolder(call);
  if (!folder) return found;
  const std::string name = Platform::LastComponent(path);
  found.item = folder->Child(name, found.status);
  found.statusKnown = found.item && (found.status || found.item->Name() == name);
  return found;
}

}  // namespace

void ChooseOutputFile(PageCall& call) {
  OutputPlace place = OutputPlaceOf(call);
  FoundOutput found = OutputItemAt(call, place.path);
  GlobalThings::OptFile = found.item;
  // Nothing of the program touches the output until it is filled, so the
  // look that found it serves as the status look too.
  call.outputStatus = found.statusKnown || !found.item ? found.status : found.item->Status();
  call.outputPath = std::move(place.path);
  call.logLabel = std::move(place.logLabel);
}

bool OutputFoldersStand(const PageCall& call) { return OutputItemAt(call, OutputPlaceOf(call).path).item != nullptr; }

bool OutputFolderTakenIgnoringCase(const PageCall& call) {
  if (!GlobalThings::IsInsideWebFolder(call.sourcePath) || PairedOutputFolder(call)) return false;
  const Platform::FolderItemPtr found = Platform::FolderItem::FromPath(Platform::ParentPath(OutputPlaceOf(call).path));
  return found && found->Directory();
}

bool ClaimOwnOutput(PageCall& call) {
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  if (!output || output->Name() == GlobalThings::PageName || !call.outputStatus) return true;
  const Platform::FolderItemPtr sourceFolder = call.sourceFile->Parent();
  const Platform::FolderItemPtr namesake = sourceFolder ? sourceFolder->Child(output->Name()) : nullptr;
  if (!namesake || !namesake->Exists() || namesake->Name() != output->Name()) return true;
  const Platform::FolderItemPtr outputFolder = output->Parent();
  if (outputFolder && UnoptimizedCopy::CopyInto(*call.sourceFile, *outputFolder)) {
    GlobalThings::OptFile = outputFolder->Child(call.sourceFile->Name());
    call.outputStatus = GlobalThings::OptFile ? GlobalThings::OptFile->Status() : std::nullopt;
    return true;
  }
  call.writeError = call.sourceFile->LastErrorCode();
  call.outcome = call.writeError == EEXIST ? OutputOutcome::NameClash : OutputOutcome::NotSaved;
  return false;
}

}  // namespace OptimizeModule
