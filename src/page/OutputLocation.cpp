#include "page/OutputLocation.h"

#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"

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

}  // namespace OptimizeModule
