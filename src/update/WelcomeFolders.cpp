// Where the Optimizer Output folder goes: beside the web folder (Next on
// page 1) or in a folder the user browses to. The folder is never the web
// folder, never inside it (the duplicate would then copy itself) and never
// on another volume. The wizard creates nothing but this folder.
#include "update/Welcome.h"

#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/WebFolderLocation.h"
#include "mainwindow/QuitRequest.h"
#include "platform/files/SpecialFolder.h"
#include "platform/text/Strings.h"
#include "platform/ui/FileDialogs.h"

namespace {

const char* const kOutputFolderName = "Optimizer Output";
const char* const kDefaultPlace = "default";

bool IsFolder(const Platform::FolderItemPtr& item) { return item && item->Exists() && item->Directory(); }

// The item for the path, made a folder when nothing is there yet; null when
// no folder is there afterwards.
Platform::FolderItemPtr MadeFolder(const Platform::FolderItemPtr& item) {
  if (item && !item->Exists()) item->CreateAsFolder();
  return IsFolder(item) ? item : nullptr;
}

// The question that refuses a folder; true for "Choose...".
bool ChooseAgain(const std::string& question) {
  return ConfirmModule::Confirm(question, "", "Choose...", "Stop", DialogIcons::kCautionIcon);
}

}  // namespace

void Welcome::BrowseButton_Action() {
  ChooseOutputFolder();
  if (tempDest.empty()) {
    QuitWithoutPrefs();
    return;
  }
  if (Platform::StrComp(tempDest, kDefaultPlace) == 0) return;
  const std::string outputPath = tempDest + kOutputFolderName + GlobalThings::sep;
  destination1 = MadeFolder(Platform::FolderItem::FromPath(outputPath));
  if (destination1 == nullptr) {
    ReturnToWebFolderPage();
    return;
  }
  GlobalThings::OptimizerOutputPath = outputPath;
  GlobalThings::savePath = outputPath;
  destination2 = Platform::FolderItem::FromPath(outputPath + GlobalThings::WebFolderName);
  if (destination2) SetClosingText();
  MoveToPage(2);
  BrowseButton.SetVisible(false);
  ChosenOutputFolder.SetText(destination1->AbsolutePath());
}

void Welcome::ChooseOutputFolder() {
  const Platform::FolderItemPtr documents = Platform::SpecialFolder::Documents();
  const auto paths = Platform::ShowFileDialog({.kind = Platform::FileDialogKind::ChooseFolder,
                                               .title = "Choose a Folder",
                                               .prompt = "Choose a folder to hold the Optimizer Output folder:",
                                               .initialFolder = documents ? documents->AbsolutePath() : ""});
  // A dismissed dialog leaves everything as it was.
  if (paths.empty()) {
    tempDest = kDefaultPlace;
    return;
  }
  const std::string& chosen = paths.front();
  const std::string& webFolder = GlobalThings::thisWebFolderPath;
  std::string refusal;
  if (GlobalThings::PathLiesInFolder(chosen, webFolder) && GlobalThings::PathLiesInFolder(webFolder, chosen)) {
    refusal =
        "You may not choose your web folder to hold the Optimizer Output folder. Do you want to choose again or "
        "stop?";
  } else if (GlobalThings::PathLiesInFolder(chosen, webFolder)) {
    refusal =
        "You may not choose a folder inside your web folder to hold the Optimizer Output folder. Do you want to "
        "choose again or stop?";
  } else if (GlobalThings::VolumeOf(chosen) != GlobalThings::VolumeOf(webFolder)) {
    refusal = "You may not choose another volume for the Optimizer Output folder. Do you want to choose again or stop?";
  }
  if (refusal.empty()) {
    tempDest = chosen;
  } else if (ChooseAgain(refusal)) {
    ChooseOutputFolder();
  } else {
    tempDest.clear();
  }
}

void Welcome::MakeOutputPath() {
  const Platform::FolderItemPtr webFolder = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
  const Platform::FolderItemPtr parent = webFolder ? webFolder->Parent() : nullptr;
  GlobalThings::OptimizerOutputPath =
      parent ? parent->AbsolutePath() + kOutputFolderName + GlobalThings::sep : std::string();
  GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
  destination1 = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
  if (destination1 == nullptr) {
    MessageModule::Message(
        "Please put Quillmere with its folder in your Applications folder, otherwise you cannot "
        "continue.",
        "The program will now quit.", "", DialogIcons::kCautionIcon);
    GlobalThings::abortSetup = true;
    MainWindowQuit::RequestQuit();
    return;
  }
  // A file in the folder's place, or a parent that takes no new folder,
  // leaves no folder to hold the duplicate.
  destination1 = MadeFolder(destination1);
  destination2 = destination1
                     ? Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath + GlobalThings::WebFolderName)
                     : nullptr;
  if (destination2 == nullptr) {
    ReturnToWebFolderPage();
    return;
  }
  SetClosingText();
  ChosenOutputFolder.SetText(GlobalThings::OptimizerOutputPath);
}

void Welcome::ReturnToWebFolderPage() {
  if (PagePanel1.Value() != 1) MoveToPage(1);
  BrowseButton.SetVisible(true);
  ForgetOutputFolder();
  MessageModule::Message("Could not create the Optimizer Output folder.",
                         "Maybe the selected volume is locked or full.", "", DialogIcons::kNoteIcon);
}

void Welcome::SetClosingText() {
  const std::string& brk = GlobalThings::brk;
  ExitWizard.SetText("Go back if you want to make corrections." + brk + brk +
                     (destination2->Exists()
                          ? "Click Finish to exit the wizard."
                          : "Click Finish to exit the wizard after which your web folder will be duplicated."));
}
