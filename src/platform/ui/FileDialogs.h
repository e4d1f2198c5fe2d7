// The open-file, save-file and choose-folder dialogs. Like the message
// dialogs they go through one responder: without one installed the real
// dialog is shown; tests install ScopedFileDialogResponder. Answers are
// absolute paths; a folder's path ends in "/". No path means cancelled.
// An item filter leaves items out of an open dialog: the real dialog does
// not list them, and an answer (the user's or a responder's) never holds
// them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class FileDialogKind { OpenFile, SaveFile, ChooseFolder };

struct ScreenPoint {
  int left = 0;
  int top = 0;
};

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::OpenFile;
  std::string title{};
  std::string prompt{};
  std::string initialFolder{};  // empty or missing: the home folder
  std::string suggestedName{};  // save dialogs
  // Names of registered file types (FileTypes.h), else MIME types
  // ("text/html"); empty: every file.
  std::vector<std::string> mimeTypes{};
  bool multipleSelection = false;  // open dialogs
  bool showHidden = false;
  std::string actionCaption{};            // empty: the dialog's own ("Open", "Save", "Choose")
  std::string cancelCaption{};            // empty: the dialog's own ("Cancel")
  std::optional<ScreenPoint> position{};  // the dialog's top-left corner; none: the dialog's own
  // Answers true for an absolute path the dialog leaves out.
  std::function<bool(const std::string& path)> leaveOut{};
};

using FileDialogResponder = std::function<std::vector<std::string>(const FileDialogRequest&)>;

// The chosen paths, in the order chosen; empty when the user cancelled.
std::vector<std::string> ShowFileDialog(const FileDialogRequest& request);

// Installs `responder` and returns the one it replaces; an empty responder
// means real dialogs.
FileDialogResponder SetFileDialogResponder(FileDialogResponder responder);

// For tests: answers file dialogs from a queue of scripted answers while it
// exists, records every request, and puts the previous responder back.
class ScopedFileDialogResponder {
 public:
  ScopedFileDialogResponder();
  ~ScopedFileDialogResponder();
  ScopedFileDialogResponder(const ScopedFileDialogResponder&) = delete;
  ScopedFileDialogResponder& operator=(const ScopedFileDialogResponder&) = delete;

  // The next dialog is answered with `paths`; an empty list cancels it.
  // Dialogs beyond the scripted answers are cancelled.
  void Answer(std::vector<std::string> paths);
  const std::vector<FileDialogRequest>& Requests() const { return requests_; }

 private:
  std::vector<std::vector<std::string>> answers_;
  std::vector<FileDialogRequest> requests_;
  FileDialogResponder previous_;
};

}  // namespace Platform
