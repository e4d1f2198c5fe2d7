// "Capitalize duplicate web folder name" renames the duplicate web folder
// at once, to the upper-case form of its name or back to the web folder's
// own name; "Change creator type:" enables the popup of creator codes.
#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/FolderItem.h"
#include "platform/text/Strings.h"
#include "prefswindow/HelpTagTexts.h"
#include "prefswindow/PrefsWindow.h"

#include <string>

namespace {

// The duplicate web folder, when it is one the rename may touch: a real
// folder (no link, no file) directly inside the Optimizer Output folder,
// found ignoring letter case, that neither is, holds nor lies inside the
// web folder. Null otherwise.
Platform::FolderItemPtr RenamableDuplicate() {
  const std::string& name = GlobalThings::WebFolderName;
  if (name.empty() || name.find('/') != std::string::npos) return nullptr;
  const Platform::FolderItemPtr output = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
  if (output == nullptr || !output->Directory()) return nullptr;
  const Platform::FolderItemPtr duplicate = output->Child(name);
  if (duplicate == nullptr || duplicate->Alias() || !duplicate->Directory()) return nullptr;
  const std::string path = duplicate->AbsolutePath();
  const std::string& webFolder = GlobalThings::thisWebFolderPath;
  if (!webFolder.empty() &&
      (GlobalThings::PathLiesInFolder(path, webFolder) || GlobalThings::PathLiesInFolder(webFolder, path)))
    return nullptr;
  return duplicate;
}

}  // namespace

// A refused rename (a name already taken) is left unreported. While a run or
// an operation on the duplicate is alive nothing is renamed: the worker's
// own end names the duplicate by the box.
void PrefsWindow::CapDupWebFolderName_Action() {
  MainWindow& mainWindow = MainWindow::instance();
  if (!mainWindow.OptimizerOutputPathOK()) return;
  if (GlobalThings::WebFolderName.empty() || mainWindow.Worker.Busy()) return;
  const Platform::FolderItemPtr duplicate = RenamableDuplicate();
  if (duplicate == nullptr) return;
  duplicate->SetName(CapDupWebFolderName.Value() ? Platform::Uppercase(duplicate->Name())
                                                 : GlobalThings::WebFolderName);
}

void PrefsWindow::CreatorType_Action() {
  if (CreatorType.Value()) {
    CreatorTypeList.SetEnabled(true);
    if (HelpInfo.Value()) CreatorType.SetHelpTag("Attach a different creator type to your optimized files.");
  } else {
    CreatorTypeList.SetEnabled(false);
    if (HelpInfo.Value()) CreatorTypeList.SetHelpTag(HelpTagTexts::kCreatorTypeDisabled);
  }
}
