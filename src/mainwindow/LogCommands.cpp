// The File menu's commands on the logs (clearing the History Log, with the
// offer to save a copy first; saving the current Log), the Manage menu's
// command that shows the report pane again, and the report pane's events.
#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "mainwindow/HistoryLogReading.h"
#include "mainwindow/LogTextSize.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FolderItem.h"
#include "platform/files/TextInputStream.h"
#include "platform/system/MouseCursor.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/FileDialogs.h"

#include <cstring>
#include <optional>
#include <utility>
#include <stdexcept>

namespace {

constexpr int kNoteIcon = 0;
constexpr int kCautionIcon = 1;
constexpr const char* kTextCreator = "ttxt";

// The log folder cannot be found: the commands say where it belongs.
class MissingLogFolder : public std::runtime_error {
 public:
  MissingLogFolder() : std::runtime_error("no log folder") {}
};

Platform::FolderItemPtr HistoryLogFile() {
  Platform::FolderItemPtr file = Platform::FolderItem::FromPath(GlobalThings::LogPath + HistoryLogReading::kFileName);
  if (file == nullptr || file->Parent() == nullptr || !file->Parent()->Exists()) throw MissingLogFolder();
  return file;
}

// Writes `bytes` as the file at `path`, whole or not at all, as a text file
// of the system's text editor; a failure is said in the plain message box.
bool SaveText(const std::string& path, const std::string& bytes) {
  if (const int error = Platform::WriteFileAtomically(path, bytes); error != 0) {
    Platform::MsgBox("The file \"" + path + "\" could not be saved: " + std::strerror(error) + ".");
    return false;
  }
  if (Platform::FolderItemPtr saved = Platform::FolderItem::FromPath(path)) saved->SetMacCreator(kTextCreator);
  return true;
}

std::string ChosenSavePath(Platform::FileDialogRequest request) {
  request.kind = Platform::FileDialogKind::SaveFile;
  request.mimeTypes = {"text/plain"};
  const std::vector<std::string> chosen = Platform::ShowFileDialog(request);
  return chosen.empty() ? std::string() : chosen.front();
}

void ShowMissingLogFolder() {
  // The folder that should hold the log folder: LogPath less its last name.
  std::string parent = GlobalThings::LogPath;
  if (!parent.empty() && parent.back() == '/') parent.pop_back();
  parent = parent.substr(0, parent.rfind('/') == std::string::npos ? 0 : parent.rfind('/'));
  Platform::MsgBox(std::string("Could not find the folder \"") + GlobalThings::logFolderName +
                   "\" which should be in " + parent);
}

}  // namespace

bool MainWindow::_FilePurgeLog_Action() {
  const std::string hint =
      LogSaved ? ""
               : "If you want to first save the Optimizer History Log to another location, click the Save Log button "
                 "and then choose again Save and/or Clear History Log from the File menu.";
  GlobalThings::ExtraCancelButton = !hint.empty();
  const std::string secondCaption = hint.empty() ? "Cancel" : "Save Log...";
  try {
    const Platform::FolderItemPtr file = HistoryLogFile();
    if (!file->Exists() || file->Length() == 0) {
      MessageModule::Message("The Optimizer History Log is empty.", HistoryLogReading::EmptyLogExplanation(), "OK",
                             kNoteIcon);
    } else if (ConfirmModule::Confirm("You are about to clear the Optimizer History Log.\r\r" + hint, "", "Clear",
                                      secondCaption, kCautionIcon)) {
      file->SetLocked(false);
      if (SaveText(file->AbsolutePath(), "")) {
        LogList.DeleteAllRows();
        HistoryLogButton.SetEnabled(false);
      }
    } else if (!GlobalThings::ExtraCancelButton && !hint.empty()) {
      // The copy is the History Log's bytes, unchanged.
      const std::optional<std::string> bytes = Platform::ReadFileBytes(*file);
      if (!bytes) throw MissingLogFolder();
      const std::string path = ChosenSavePath({.suggestedName = HistoryLogReading::kFileName});
      if (!path.empty() && SaveText(path, *bytes)) LogSaved = true;
    }
  } catch (const MissingLogFolder&) {
    ShowMissingLogFolder();
  }
  GlobalThings::ExtraCancelButton = false;
  return false;
}

bool MainWindow::_FileSaveCurrentLog_Action() {
  const std::string text = Platform::ReplaceLineEndings(PrintField.Text(), "\r");
  const std::string path = ChosenSavePath({.title = "Save Current Log",
                                           .initialFolder = GlobalThings::OptimizerOutputPath,
                                           .suggestedName = GlobalThings::WebFolderName + " OptimizerLog"});
  if (!path.empty()) SaveText(path, text);
  return false;
}

void MainWindow::CodeField_Open() {
  if (const std::optional<int> size = LogTextSize::Chosen()) CodeField.SetTextSize(*size);
}

// The report pane shows the arrow, not a text pointer.
void MainWindow::CodeField_MouseEnter() { Platform::SetMouseCursor(Platform::MouseCursor::Arrow); }

void MainWindow::CodeField_MouseExit() { Platform::SetMouseCursor(Platform::MouseCursor::Standard); }

bool MainWindow::CodeField_MouseDown(int /*x*/, int /*y*/) {
  if (CodeField.Text().find(" LOG  ") != std::string::npos) CodeField.SetSelStart(0);
  return false;
}
