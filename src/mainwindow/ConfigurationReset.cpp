// The Configure menu's reset: the Optimizer Output folder goes to the Trash
// and the program quits, so that the next start begins with the
// configuration wizard. With Alt held down every setting goes back to its
// default too.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/PrefFileItem.h"
#include "core/WebFolderLocation.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QuitRequest.h"
#include "platform/files/SpecialFolder.h"
#include "platform/files/UserFolders.h"
#include "platform/runtime/Keyboard.h"
#include "platform/text/Strings.h"
#include "settings/FileNameTests.h"

#include <cstring>
#include <string>

namespace {

bool SameFolder(const std::string& path, const Platform::FolderItemPtr& folder) {
  return folder && GlobalThings::PathLiesInFolder(path, folder->NativePath()) &&
         GlobalThings::PathLiesInFolder(folder->NativePath(), path);
}

// Only a folder that is plainly the Optimizer Output folder goes to the
// Trash: a configuration that names the home folder, the desktop, the
// documents, the web folder or a folder holding it leaves it where it is.
// Answers why a folder that is there was left, empty when it went (or
// there was none).
std::string TrashOutputFolder() {
  const Platform::FolderItemPtr folder = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
  if (!folder || !folder->Exists()) return {};
  const std::string notOurs = "it is not an Optimizer Output folder Quillmere can remove safely";
  if (!folder->Directory()) return notOurs;
  const std::string& path = folder->NativePath();
  if (!Platform::SameText(folder->Name(), "Optimizer Output")) return notOurs;
  if (SameFolder(path, Platform::FolderItem::FromPath(Platform::HomeFolderPath())) ||
      SameFolder(path, Platform::SpecialFolder::Desktop()) || SameFolder(path, Platform::SpecialFolder::Documents()))
    return notOurs;
  if (!GlobalThings::thisWebFolderPath.empty() && GlobalThings::PathLiesInFolder(GlobalThings::thisWebFolderPath, path))
    return notOurs;
  if (folder->MoveToTrash()) return {};
  return std::strerror(folder->LastErrorCode());
}

// The reset goes on either way; a folder left behind is named, so that the
// user can remove it by hand.
void RemoveOutputFolder() {
  const std::string why = TrashOutputFolder();
  if (why.empty()) return;
  MessageModule::Message("The Optimizer Output folder was not moved to the Trash.",
                         "\"" + GlobalThings::OptimizerOutputPath + "\" is left where it is: " + why + ".", "OK",
                         DialogIcons::kCautionIcon);
}

}  // namespace

bool MainWindow::_ConfigureResetPreferencesFile_Action() {
  const std::string& brk = GlobalThings::brk;
  const std::string quit = "quit";
  const std::string explanation =
      "The current Optimizer Output folder will be removed. A new one containing your duplicate web folder will be "
      "created.";
  if (Platform::CurrentModifierKeys().alt) {
    if (!ConfirmModule::Confirm("Quillmere will be reset, restoring your settings in " + GlobalThings::Prefs() +
                                    " to default values and " + quit + "." + brk + brk +
                                    "When you open the program again, the Configuration Wizard will appear.",
                                explanation, "Reset", "Cancel", DialogIcons::kCautionIcon))
      return false;
    RemoveOutputFolder();
    GlobalThings::AppPrefs->PrefText.clear();
    SavePrefsFile();
    DontWritePrefs = true;
  } else {
    if (!ConfirmModule::Confirm("Quillmere will " + quit + "." + brk +
                                    "When you open the program again, the Configuration Wizard will "
                                    "appear." +
                                    brk + "Go through the steps until ready." + brk + brk +
                                    "If this action does not resolve the issue, you should choose Reset Configuration "
                                    "while holding down the "
                                    "Alt key of your keyboard. Note that all of your preference settings will be set "
                                    "to default, so you may "
                                    "make a note of them first.",
                                explanation, "OK", "Cancel", DialogIcons::kNoteIcon))
      return false;
    RemoveOutputFolder();
    GlobalThings::ResetPrefs = true;
  }
  MainWindowQuit::RequestQuit();
  return false;
}
