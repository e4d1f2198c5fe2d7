#include "page/OutputLocation.h"

#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "core/WebFolderLocation.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"

#include <cerrno>

namespace OptimizeModule {

void ChooseOutputFile(PageCall& call) {
  using GlobalThings::OptimizerOutputPath, GlobalThings::PageName, GlobalThings::sep, GlobalThings::WebFolderName;
  std::string outputPath;
  // "Inside" compares whole path components. A file outside takes the
  // outside form whatever the input kind: with its empty subPath the inside
  // form would name the duplicate web folder itself.
  if (GlobalThings::IsInsideWebFolder(call.sourcePath)) {
    outputPath = OptimizerOutputPath + WebFolderName + sep + call.subPath;
    call.logLabel = WebFolderName + sep + call.subPath;
  } else {
    const bool singleFile = Platform::ControlOf<Platform::RadioButton>("MainWindow", "SelectAFile").Value();
    outputPath = OptimizerOutputPath + (singleFile ? "" : call.subPath) + PageName;
    call.logLabel = call.subPath + PageName + "*";
  }
  GlobalThings::OptFile = Platform::FolderItem::FromPath(outputPath);
  call.outputPath = std::move(outputPath);
}

bool ClaimOwnOutput(PageCall& call) {
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  if (!output || !output->Exists() || output->Name() == GlobalThings::PageName) return true;
  const Platform::FolderItemPtr sourceFolder = call.sourceFile->Parent();
  const Platform::FolderItemPtr namesake = sourceFolder ? sourceFolder->Child(output->Name()) : nullptr;
  if (!namesake || !namesake->Exists() || namesake->Name() != output->Name()) return true;
  const Platform::FolderItemPtr outputFolder = output->Parent();
  if (outputFolder && UnoptimizedCopy::CopyInto(*call.sourceFile, *outputFolder)) {
    GlobalThings::OptFile = outputFolder->Child(call.sourceFile->Name());
    return true;
  }
  call.writeError = call.sourceFile->LastErrorCode();
  call.outcome = call.writeError == EEXIST ? OutputOutcome::NameClash : OutputOutcome::NotSaved;
  return false;
}

}  // namespace OptimizeModule
