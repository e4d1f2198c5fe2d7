// The choice of the web folder: a folder dialog, then the refusals that keep
// the configuration sound. This holds the checks that the configuration
// wizard relies on (a volume is refused; while the wizard is shown a folder
// without an index file is questioned); the others come with the work on the
// Configure menu's Choose Web Folder command.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/SpecialFolder.h"
#include "platform/text/Strings.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/WindowAccessors.h"

namespace {

bool IsFolder(const Platform::FolderItemPtr& item) { return item && item->Exists() && item->Directory(); }

// The configuration wizard is shown: its window is visible, or the flag says so.
bool WelcomeShown() {
  if (GlobalThings::WelcomeVisible) return true;
  const Platform::Window* welcome = Platform::WindowOfClass("Welcome");
  return welcome != nullptr && welcome->Visible();
}

bool HoldsIndexItem(const Platform::FolderItem& folder) {
  for (std::int32_t index = 1; index <= folder.Count(); ++index) {
    const Platform::FolderItemPtr item = folder.Item(index);
    if (item && Platform::InStr(item->Name(), "index") > 0) return true;
  }
  return false;
}

}  // namespace

void MainWindow::ChooseWebFolder() {
  f1 = nullptr;
  const Platform::FolderItemPtr documents = Platform::SpecialFolder::Documents();
  const auto paths = Platform::ShowFileDialog({.kind = Platform::FileDialogKind::ChooseFolder,
                                               .prompt = "Choose the folder that holds a local copy of your website:",
                                               .initialFolder = documents ? documents->AbsolutePath() : ""});
  if (paths.empty()) return;
  const Platform::FolderItemPtr folder = Platform::FolderItem::FromPath(paths.front());
  if (!IsFolder(folder)) return;
  if (folder->IsVolume()) {
    if (ConfirmModule::Confirm("You did not choose a folder but a volume. Do you want to choose again or cancel?", "",
                               "Choose...", "Cancel", DialogIcons::kCautionIcon))
      ChooseWebFolder();
    return;
  }
  if (WelcomeShown() && !HoldsIndexItem(*folder) &&
      ConfirmModule::Confirm(
          "The main directory of this web folder does not contain an index file. Do you want to choose again or "
          "continue?",
          "An example of an index file is \"index.html\" or \"index.php\".", "Choose...", "Continue",
          DialogIcons::kCautionIcon)) {
    ChooseWebFolder();
    return;
  }
  GlobalThings::thisWebFolderPath = folder->AbsolutePath();
  OptimizeWebFolder.SetText("Web Folder: " + folder->Name());
  f1 = folder;
}
