// The choice of the web folder: a folder dialog, then the refusals that keep
// the configuration sound (a volume, the online disk, the Sites folder
// itself, the Optimizer Output folder or the duplicate inside it, a name
// the rest of the program cannot work with) and the questions about a
// folder without an index page or without web files. "Choose..." answers
// show the dialog again. The configuration wizard and the Configure menu's
// Choose Web Folder command both use it; only the command adopts the folder
// here.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "mainwindow/LogListColumns.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/SpecialFolder.h"
#include "platform/runtime/Thread.h"
#include "platform/system/SitesFolder.h"
#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/WindowAccessors.h"
#include "settings/FileNameTests.h"

#include <string>
#include <string_view>

namespace {

using DialogIcons::kCautionIcon;

constexpr std::int64_t kLongestName = 31;
constexpr std::string_view kForbiddenCharacters = "[]{}&?()#%/\\";
constexpr const char* kRenameInOtherTool = "If you use iWeb you should also rename your site folder in iWeb.";

bool IsFolder(const Platform::FolderItemPtr& item) { return item && item->Exists() && item->Directory(); }

// The configuration wizard is shown: its window is visible, or the flag says so.
bool WelcomeShown() {
  if (GlobalThings::WelcomeVisible) return true;
  const Platform::Window* welcome = Platform::WindowOfClass("Welcome");
  return welcome != nullptr && welcome->Visible();
}

// The Sites folder when it exists, else Documents.
std::string InitialFolder() {
  Platform::FolderItemPtr folder = Platform::InternetSitesFolderMBS(Platform::kUserDomain);
  if (!folder) folder = Platform::SpecialFolder::Documents();
  return folder ? folder->AbsolutePath() : std::string();
}

Platform::FolderItemPtr AskForFolder() {
  const auto paths = Platform::ShowFileDialog({.kind = Platform::FileDialogKind::ChooseFolder,
                                               .prompt = "Choose the folder that holds a local copy of your website:",
                                               .initialFolder = InitialFolder()});
  return paths.empty() ? nullptr : Platform::FolderItem::FromPath(paths.front());
}

bool ChooseAgain(const std::string& message, const std::string& explanation, const char* otherAnswer = "Cancel") {
  return ConfirmModule::Confirm(message, explanation, "Choose...", otherAnswer, kCautionIcon);
}

void Refuse(const std::string& message, const std::string& explanation) {
  MessageModule::Message(message, explanation, "OK", kCautionIcon);
}

// The folder lies directly on the online disk: its path's first two
// fields are those of the disk's folder "Web".
bool OnOnlineDisk(const std::string& path) {
  const std::string& sep = GlobalThings::sep;
  const std::string start = Platform::NthField(path, sep, 1) + sep + Platform::NthField(path, sep, 2) + sep;
  return Platform::InStrB(start, sep + "Web" + sep) > 0;
}

bool IsSitesFolder(const std::string& path) {
  const Platform::FolderItemPtr sites = Platform::SpecialFolder::Sites();
  return sites && Platform::SameText(path, sites->AbsolutePath());
}

bool NameHasForbiddenCharacter(const std::string& name) {
  for (const char character : name) {
    if (static_cast<unsigned char>(character) > 126 || kForbiddenCharacters.find(character) != std::string_view::npos)
      return true;
  }
  return false;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The name occurs in the folder's path before the folder's own place.
bool NameOccursEarlierInPath(const std::string& path, const std::string& name) {
  return Platform::InStr(path, name) < Platform::Len(path) - Platform::Len(name);
}

void RefuseNameInPath(const std::string& path, const std::string& name) {
  const std::string& brk = GlobalThings::brk;
  const std::string parent = Platform::Left(path, Platform::Len(path) - Platform::Len(name) - 2);
  const std::string marked = Platform::ReplaceAll(parent, name, "[" + name + "]");
  Refuse("The name of your web folder is " + Quoted(name) + "." + brk + "The string '" + name +
             "' is also part of the web folder path:" + brk + brk + parent + brk + brk +
             "Or to make it more visible by putting the string in square brackets:" + brk + brk + marked,
         "Since this could cause unexpected errors, please change the name of your web folder." + brk + brk +
             kRenameInOtherTool);
}

}  // namespace

// Each refusal and each cancel leaves f1 empty; "Choose..." runs the whole
// choice again, and its outcome is the outcome.
void MainWindow::ChooseWebFolder() {
  // A dialog that cannot be shown leaves nothing chosen, never the folder
  // of an earlier choice.
  f1 = nullptr;
  const Platform::FolderItemPtr folder = AskForFolder();
  if (!IsFolder(folder)) return;
  const std::string& brk = GlobalThings::brk;
  const std::string path = folder->AbsolutePath();
  const std::string name = folder->Name();
  if (folder->IsVolume()) {
    if (ChooseAgain("You did not choose a folder but a volume. Do you want to choose again or cancel?", ""))
      ChooseWebFolder();
    return;
  }
  if (OnOnlineDisk(path)) {
    if (ChooseAgain("You may not choose your site folder on MobileMe. You should choose your local web folder. Do "
                    "you want to choose again or cancel?",
                    "If you do not have a local web folder then publish your site from iWeb to your local Sites "
                    "folder."))
      ChooseWebFolder();
    return;
  }
  if (IsSitesFolder(path)) {
    if (ChooseAgain("You may not choose the Sites folder in your Home folder " + Quoted(GlobalThings::theUserName) +
                        ". If your web folder is located in the Sites folder, please choose that web folder." + brk +
                        "Do you want to choose again or cancel?",
                    "Note that the Sites folder may have a different name in a localized OS."))
      ChooseWebFolder();
    return;
  }
  if (Platform::SameText(name, "Optimizer Output")) {
    Refuse("You may not choose the Optimizer Output folder.", "");
    return;
  }
  if (NameHasForbiddenCharacter(name)) {
    Refuse(
        "The name of your web folder may only contain alphanumeric characters, spaces, periods, underscores and "
        "hyphens." +
            brk + "Please rename your web folder and start again." + brk + brk + kRenameInOtherTool,
        "Currently the name is " + Quoted(name) + ".");
    return;
  }
  if (Platform::Len(name) > kLongestName) {
    Refuse(
        "The name of your web folder may contain no more than 31 characters. Please rename your web folder and "
        "try again." +
            brk + kRenameInOtherTool,
        "Currently the name " + Quoted(name) + " contains " + Platform::Str(Platform::Len(name)) + " characters.");
    return;
  }

  bool webFileFound = false;
  bool indexFound = false;
  for (std::int32_t index = 1; index <= folder->Count() && !indexFound; ++index) {
    const Platform::FolderItemPtr item = folder->Item(index);
    Platform::Thread::Yield();
    if (!GlobalThings::ThisFileOK(item)) continue;
    if (NameOccursEarlierInPath(path, name)) {
      RefuseNameInPath(path, name);
      return;
    }
    if (Platform::InStr(item->Name(), "index") > 0) indexFound = true;
    if (Platform::InStr(path, "Optimizer Output") > 0) {
      if (ChooseAgain("You have selected your duplicate web folder instead of the original.",
                      "The chosen path is:" + brk + brk + path + brk + brk +
                          "Please choose the original web folder or cancel."))
        ChooseWebFolder();
      return;
    }
    webFileFound = true;
  }
  if (!indexFound && WelcomeShown() &&
      ChooseAgain("The main directory of this web folder does not contain an index file. Do you want to choose again "
                  "or continue?",
                  "An example of an index file is \"index.html\" or \"index.php\".", "Continue")) {
    ChooseWebFolder();
    return;
  }
  if (!webFileFound &&
      ChooseAgain("This folder does not contain HTML files. Do you want to choose again or continue?",
                  "If you have chosen the folder that contains all of your web folders, you should choose one of "
                  "those web folders. Later you can choose another one by choosing 'Choose Web Folder...' from the "
                  "Configure menu.",
                  "Continue")) {
    ChooseWebFolder();
    return;
  }
  GlobalThings::thisWebFolderPath = path;
  OptimizeWebFolder.SetText("Web Folder: " + name);
  f1 = folder;
}

// A stopped worker still running ends first, so the new folder is never
// adopted while it still walks the old one.
bool MainWindow::_ConfigureChooseNewWebFolder_Action() {
  Worker.WaitUntilFree();
  CheckTextLogCodeField();
  SavePrefsFile();
  ChooseWebFolder();
  LogList.DeleteAllRows();
  if (f1 == nullptr) return false;
  GlobalThings::thisWebFolderPath = f1->AbsolutePath();
  GlobalThings::WebFolderName = f1->Name();
  OptimizeWebFolder.SetText("Web Folder: " + f1->Name());
  LogListColumns::Apply(LogList);
  ShowOutputPath();
  // The new folder's duplicate is made by the duplicate check.
  SyncDupWebFolder = false;
  RefreshDupWebFolder = false;
  StartDupWebFolderOperation("Error:  Not enough memory to duplicate your web folder.");
  return false;
}
