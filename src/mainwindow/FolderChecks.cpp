// Whether the web folder and the Optimizer Output folder are still where
// the configuration says, asked before every operation on them; and moving
// the Optimizer Output folder elsewhere on its volume. The checks may run
// on a worker thread: their dialogs then run on it, and a quit they ask
// for is carried out by the event loop.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/WebFolderLocation.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QuitRequest.h"
#include "platform/files/SpecialFolder.h"
#include "platform/files/UserFolders.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/FileDialogs.h"

#include <stdexcept>
#include <string>

using DialogIcons::kCautionIcon;
using DialogIcons::kNoteIcon;
using DialogIcons::kStopIcon;

namespace {

constexpr const char* kOutputFolderName = "Optimizer Output";
constexpr int kSmallestWidth = 635;
constexpr int kSmallestHeight = 540;

// A configured folder counts only as a folder: a file in its place is as
// good as missing.
bool IsFolder(const Platform::FolderItemPtr& item) { return item && item->Exists() && item->Directory(); }

std::string FolderPath(const Platform::FolderItemPtr& folder) { return folder ? folder->AbsolutePath() : ""; }

// The folder the user picked in a choose-folder dialog; null when cancelled.
Platform::FolderItemPtr ChooseFolder(const std::string& prompt, const std::string& actionCaption) {
  const auto paths = Platform::ShowFileDialog({.kind = Platform::FileDialogKind::ChooseFolder,
                                               .prompt = prompt,
                                               .initialFolder = FolderPath(Platform::SpecialFolder::Documents()),
                                               .actionCaption = actionCaption});
  if (paths.empty()) return nullptr;
  Platform::FolderItemPtr folder = Platform::FolderItem::FromPath(paths.front());
  return IsFolder(folder) ? folder : nullptr;
}

// Where a cancelled search makes the new Optimizer Output folder: on the
// desktop, else, on a system without a desktop folder, in the home folder,
// so that the cancel ends the search as it says. Null without either.
Platform::FolderItemPtr NewOutputFolderPlace() {
  if (Platform::FolderItemPtr desktop = Platform::SpecialFolder::Desktop(); IsFolder(desktop)) return desktop;
  const std::string home = Platform::HomeFolderPath();
  return home.empty() ? nullptr : Platform::FolderItem::FromPath(home + GlobalThings::sep);
}

void GiveUpConfiguration(const std::string& message, const std::string& explanation) {
  MessageModule::Message(message, explanation, "OK", kCautionIcon);
  GlobalThings::ResetPrefs = true;
  MainWindowQuit::RequestQuit();
}

}  // namespace

bool MainWindow::WebFolderPathOK() {
  if (Platform::InStrB(GlobalThings::thisWebFolderPath, GlobalThings::sep) == 0) return false;
  const Platform::FolderItemPtr folder = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
  if (!folder) {
    SetWidth(kSmallestWidth);
    SetHeight(kSmallestHeight);
  } else if (IsFolder(folder)) {
    return true;
  }
  MessageModule::Message(
      "Quillmere will quit because it cannot find your web folder. Maybe you have moved it or changed its name or "
      "path?",
      "When you open the program again, the Configuration Wizard will help you select your web folder.", "OK",
      kStopIcon);
  GlobalThings::noWF = true;
  GlobalThings::ResetPrefs = true;
  MainWindowQuit::RequestQuit();
  return false;
}

bool MainWindow::OptimizerOutputPathOK() {
  if (GlobalThings::abortSetup) {
    GlobalThings::ResetPrefs = true;
    WriteMainPrefs();
    return false;
  }
  if (Platform::InStrB(GlobalThings::OptimizerOutputPath, GlobalThings::sep) == 0) return false;
  if (IsFolder(Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath))) return true;

  const std::string& brk = GlobalThings::brk;
  MessageModule::Message(
      "Could not find the Optimizer Output folder. Maybe you have moved it or changed its name?" + brk + brk +
          "Select the Optimizer Output folder in the next dialog. If you cancel the dialog, a new Optimizer Output "
          "folder will be created on your desktop. Then you may choose 'Relocate Optimizer Output Folder' from the "
          "Configure menu.",
      "", "OK", kCautionIcon);
  const Platform::FolderItemPtr chosen = ChooseFolder("Select the Optimizer Output folder:", "Select");

  if (!chosen) {
    // A new, empty Optimizer Output folder, or the one already there.
    const Platform::FolderItemPtr place = NewOutputFolderPlace();
    const Platform::FolderItemPtr created = place ? place->Child(kOutputFolderName) : nullptr;
    if (!created || !(IsFolder(created) || (!created->Exists() && created->CreateAsFolder()))) {
      MessageModule::Message("Could not create the Optimizer Output folder.",
                             "It is recommmended to choose Reset Configuration from the Configure menu.", "OK",
                             kCautionIcon);
      return false;
    }
    OutputPathError = true;
    GlobalThings::OptimizerOutputPath = created->AbsolutePath();
    ShowOutputPath();
    return true;
  }

  const std::string chosenPath = chosen->AbsolutePath();
  const std::string quitExplanation =
      "The program will exit and when you open it again the Configuration Wizard will appear.";
  if (Platform::SameText(chosenPath, FolderPath(Platform::SpecialFolder::Desktop()))) {
    GiveUpConfiguration("You should not select your Desktop Folder!", quitExplanation);
    return false;
  }
  if (Platform::SameText(chosenPath, FolderPath(Platform::SpecialFolder::Documents()))) {
    GiveUpConfiguration("You should not select your Documents Folder!", quitExplanation);
    return false;
  }

  const std::string previousPath = GlobalThings::OptimizerOutputPath;
  GlobalThings::OptimizerOutputPath = chosenPath;
  if (Platform::InStr(chosenPath, kOutputFolderName) > 0) return true;

  const std::string quote = "\"";
  const bool fixIt = ConfirmModule::Confirm(
      "Could not identify the selected folder as Optimizer Output folder. Its name is " + quote + chosen->Name() +
          quote + " but it must be " + quote + "Optimizer\xC2\xA0Output" + quote + ". Do you want to fix this?",
      "If you cancel, the program will exit and when you open it again the Configuration Wizard will appear.", "Fix It",
      "Cancel", kCautionIcon);
  if (!fixIt) {
    GlobalThings::ResetPrefs = true;
    MainWindowQuit::RequestQuit();
    return false;
  }
  // The operation that asked starts again and then finds the renamed folder;
  // a rename that fails leaves the folder to be asked for again.
  GlobalThings::OptimizerOutputPath = chosen->SetName(kOutputFolderName) ? chosen->AbsolutePath() : previousPath;
  return false;
}

bool MainWindow::_ConfigureChangeLocationofVeskOutputFolder_Action() {
  CheckTextLogCodeField();
  RelocateOutputFolder();
  return false;
}

void MainWindow::RelocateOutputFolder() {
  try {
    const Platform::FolderItemPtr chosen = ChooseFolder("Choose a folder to hold the Optimizer Output folder:", "");
    const Platform::FolderItemPtr current = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
    if (chosen) {
      const std::string chosenPath = chosen->AbsolutePath();
      const char* refusal = nullptr;
      if (Platform::SameText(chosenPath, GlobalThings::thisWebFolderPath)) {
        refusal = "You may not choose your web folder.";
      } else if (Platform::InStr(chosenPath, GlobalThings::thisWebFolderPath) > 0) {
        refusal = "You may not put the Optimizer Output folder in a subfolder of your web folder.";
      } else if (Platform::InStr(chosenPath, kOutputFolderName) > 0) {
        refusal = "You may not put the Optimizer Output folder in the Optimizer Output folder.";
      }
      if (refusal == nullptr) {
        if (!IsFolder(current)) throw std::runtime_error("no Optimizer Output folder to move");
        if (GlobalThings::VolumeOf(chosen->NativePath()) != GlobalThings::VolumeOf(current->NativePath())) {
          MessageModule::Message("You may not move the Optimizer Output folder to another volume.", "", "OK",
                                 kStopIcon);
          return;
        }
        // The configuration follows the folder only once it has moved.
        if (!current->MoveFileTo(*chosen)) throw std::runtime_error("the Optimizer Output folder did not move");
        GlobalThings::OptimizerOutputPath = current->AbsolutePath();
        if (!ConfirmModule::Confirm("The new path of the Optimizer Output folder is:",
                                    GlobalThings::OptimizerOutputPath, "OK", "Choose...", kNoteIcon)) {
          RelocateOutputFolder();
          return;
        }
      } else {
        MessageModule::Message(refusal, "", "OK", kStopIcon);
      }
    }
    ShowOutputPath();
  } catch (...) {
    Platform::RethrowIfUnwinding();
    Platform::MsgBox("An unexpected location error occurred.");
  }
}
