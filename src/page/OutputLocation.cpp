#include "page/OutputLocation.h"

#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"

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

}  // namespace

void ChooseOutputFile(PageCall& call) {
  OutputPlace place = OutputPlaceOf(call);
  GlobalThings::OptFile = Platform::FolderItem::FromPath(place.path);
  call.outputPath = std::move(place.path);
  call.logLabel = std::move(place.logLabel);
}

bool OutputFoldersStand(const PageCall& call) {
  return Platform::FolderItem::FromPath(OutputPlaceOf(call).path) != nullptr;
}

}  // namespace OptimizeModule
