#include "platform/ui/FileDialogs.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QStringList>
#include <utility>

namespace Platform {

namespace {

FileDialogResponder& InstalledResponder() {
  static FileDialogResponder responder;
  return responder;
}

QFileDialog::FileMode FileModeFor(const FileDialogRequest& request) {
  switch (request.kind) {
    case FileDialogKind::ChooseFolder:
      return QFileDialog::Directory;
    case FileDialogKind::SaveFile:
      return QFileDialog::AnyFile;
    case FileDialogKind::OpenFile:
      break;
  }
  return request.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile;
}

std::vector<std::string> ShowRealDialog(const FileDialogRequest& request) {
  Window* front = Window::Frontmost();
  QFileDialog dialog(front != nullptr ? front->QtWindow() : nullptr, ToQt(request.title));
  // One look on every desktop, and one the tests can drive.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(FileModeFor(request));
  dialog.setAcceptMode(request.kind == FileDialogKind::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (request.kind == FileDialogKind::ChooseFolder) dialog.setOption(QFileDialog::ShowDirsOnly);
  if (request.showHidden) dialog.setFilter(dialog.filter() | QDir::Hidden);
  if (!request.initialFolder.empty()) dialog.setDirectory(ToQt(request.initialFolder));
  if (!request.suggestedName.empty()) dialog.selectFile(ToQt(request.suggestedName));
  if (!request.prompt.empty()) dialog.setLabelText(QFileDialog::LookIn, ToQt(request.prompt));
  if (!request.actionCaption.empty()) dialog.setLabelText(QFileDialog::Accept, ToQt(request.actionCaption));
  if (!request.mimeTypes.empty()) {
    QStringList types;
    for (const std::string& type : request.mimeTypes) types << QString::fromStdString(type);
    dialog.setMimeTypeFilters(types);
  }
  if (dialog.exec() != QDialog::Accepted) return {};
  std::vector<std::string> paths;
  for (const QString& path : dialog.selectedFiles()) {
    std::string chosen = path.toStdString();
    if (request.kind == FileDialogKind::ChooseFolder && (chosen.empty() || chosen.back() != '/')) chosen += '/';
    paths.push_back(std::move(chosen));
  }
  return paths;
}

}  // namespace

std::vector<std::string> ShowFileDialog(const FileDialogRequest& request) {
  // A copy: the responder may install another while it answers.
  const FileDialogResponder responder = InstalledResponder();
  return responder ? responder(request) : ShowRealDialog(request);
}

FileDialogResponder SetFileDialogResponder(FileDialogResponder responder) {
  return std::exchange(InstalledResponder(), std::move(responder));
}

ScopedFileDialogResponder::ScopedFileDialogResponder()
    : previous_(SetFileDialogResponder([this](const FileDialogRequest& request) {
        requests_.push_back(request);
        if (answers_.empty()) return std::vector<std::string>{};
        std::vector<std::string> answer = std::move(answers_.front());
        answers_.erase(answers_.begin());
        return answer;
      })) {}

ScopedFileDialogResponder::~ScopedFileDialogResponder() { SetFileDialogResponder(std::move(previous_)); }

void ScopedFileDialogResponder::Answer(std::vector<std::string> paths) { answers_.push_back(std::move(paths)); }

}  // namespace Platform
