#include "optimizers/PngFolder.h"

#include "platform/files/SpecialFolder.h"

namespace OptimizeModule {

Platform::FolderItemPtr PngFolder() {
  const Platform::FolderItemPtr temporary = Platform::SpecialFolder::Temporary();
  return temporary ? temporary->Child("pngfolder") : nullptr;
}

}  // namespace OptimizeModule
