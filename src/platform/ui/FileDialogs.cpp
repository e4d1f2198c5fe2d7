/*
 * Shows a file, folder or save dialog for a request and returns the chosen paths, empty on cancel.
 * ShowFileDialog asks the installed responder when there is one, and otherwise builds a non-native
 * QFileDialog. The request's leaveOut filter hides items in the dialog's view and also drops
 * matching paths from the result, whichever source answered. ScopedFileDialogResponder installs a
 * responder for its lifetime that records each request and hands back answers queued with Answer,
 * oldest first.
 */
#include "platform/ui/FileDialogs.h"

#include "platform/files/FileTypes.h"
#include "platform/files/UserFolders.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMainWindow>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <utility>

namespace Platform {

namespace {

// A function-local static, created empty on first use, so ShowFileDialog falls back on the real
// dialog until a responder is set.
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
  // Only OpenFile looks at multipleSelection; folder and save dialogs always take one path.
  return request.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile;
}

// The patterns of a registered type, else those Qt knows for a MIME type.
QStringList PatternsOf(const std::string& typeName) {
  // Each extension gets a leading "*", so an extension stored as ".txt" gives "*.txt". A
  // registered type without extensions matches everything. An unregistered name is looked up as a
  // MIME type, which may yield no patterns.
  QStringList patterns;
  if (const FileType* type = FindFileType(typeName); type != nullptr) {
    for (const std::string& extension : type->extensions) patterns << "*" + ToQt(extension);
    if (type->extensions.empty()) patterns << "*";
  } else {
    patterns = QMimeDatabase().mimeTypeForName(QString::fromStdString(typeName)).globPatterns();
  }
  return patterns;
}

// One filter per type, after one that offers them all together as the
// framework's dialogs did.
QStringList NameFilters(const std::vector<std::string>& typeNames) {
  QStringList filters, names, everyPattern;
  for (const std::string& typeName : typeNames) {
    const QStringList patterns = PatternsOf(typeName);
    filters << ToQt(typeName) + " (" + patterns.join(' ') + ")";
    names << ToQt(typeName);
    everyPattern << patterns;
  }
  // For types A (*.a) and B (*.b), the filters are "A, B (*.a *.b)", "A (*.a)" and "B (*.b)". A
  // single type gets only its own filter.
  if (typeNames.size() > 1) filters.prepend(names.join(", ") + " (" + everyPattern.join(' ') + ")");
  return filters;
}

// Hides the items the request's filter leaves out.
class ItemFilter : public QSortFilterProxyModel {
 public:
  ItemFilter(std::function<bool(const std::string&)> leaveOut, QObject* parent)
      : QSortFilterProxyModel(parent), leaveOut_(std::move(leaveOut)) {}

 protected:
  // Without a QFileSystemModel underneath, every row stays. The path is encoded the same way as
  // the returned paths, so leaveOut judges both alike.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr) return true;
    const QString path = files->filePath(files->index(row, 0, parent));
    return !leaveOut_(QFile::encodeName(path).toStdString());
  }

 private:
  std::function<bool(const std::string&)> leaveOut_;
};

// The folder the dialog opens in: the one asked for when it is there, else
// the home folder. Qt would fall back on the working folder, which the user
// neither chose nor knows.
QString StartingFolder(const std::string& initialFolder) {
  if (!initialFolder.empty() && QDir(ToQt(initialFolder)).exists()) return ToQt(initialFolder);
  return ToQt(HomeFolderPath());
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
  dialog.setDirectory(StartingFolder(request.initialFolder));
  if (!request.suggestedName.empty()) dialog.selectFile(ToQt(request.suggestedName));
  if (!request.prompt.empty()) dialog.setLabelText(QFileDialog::LookIn, ToQt(request.prompt));
  if (!request.actionCaption.empty()) dialog.setLabelText(QFileDialog::Accept, ToQt(request.actionCaption));
  if (!request.cancelCaption.empty()) dialog.setLabelText(QFileDialog::Reject, ToQt(request.cancelCaption));
  if (!request.mimeTypes.empty()) dialog.setNameFilters(NameFilters(request.mimeTypes));
  if (request.leaveOut) dialog.setProxyModel(new ItemFilter(request.leaveOut, &dialog));
  if (request.position) dialog.move(request.position->left, request.position->top);
  // Cancelling or closing the dialog gives an empty result, the same as a responder with nothing
  // queued.
  if (dialog.exec() != QDialog::Accepted) return {};
  std::vector<std::string> paths;
  for (const QString& path : dialog.selectedFiles()) {
    std::string chosen = QFile::encodeName(path).toStdString();
    // Folder paths always end in a slash, so "/home/u/Docs" comes back as "/home/u/Docs/".
    if (request.kind == FileDialogKind::ChooseFolder && (chosen.empty() || chosen.back() != '/')) chosen += '/';
    paths.push_back(std::move(chosen));
  }
  return paths;
}

}  // namespace

std::vector<std::string> ShowFileDialog(const FileDialogRequest& request) {
  // A copy: the responder may install another while it answers.
  const FileDialogResponder responder = InstalledResponder();
  std::vector<std::string> chosen = responder ? responder(request) : ShowRealDialog(request);
  // This runs after a responder too, so a scripted answer naming a left-out path is dropped, just
  // as the real dialog would hide it.
  if (request.leaveOut) std::erase_if(chosen, request.leaveOut);
  return chosen;
}

// Returns the responder it replaces. Installing an empty one brings back the real dialog.
FileDialogResponder SetFileDialogResponder(FileDialogResponder responder) {
  return std::exchange(InstalledResponder(), std::move(responder));
}

ScopedFileDialogResponder::ScopedFileDialogResponder()
    : previous_(SetFileDialogResponder([this](const FileDialogRequest& request) {
        requests_.push_back(request);
        // With no answer left, the request still gets recorded and is answered as a cancel.
        if (answers_.empty()) return std::vector<std::string>{};
        std::vector<std::string> answer = std::move(answers_.front());
        answers_.erase(answers_.begin());
        return answer;
      })) {}

// Each scope puts back the responder it replaced, so nested scopes are to end in the reverse order
// of their creation.
ScopedFileDialogResponder::~ScopedFileDialogResponder() { SetFileDialogResponder(std::move(previous_)); }

// Each call queues the result of one later dialog. An empty vector answers that dialog as a
// cancel.
void ScopedFileDialogResponder::Answer(std::vector<std::string> paths) { answers_.push_back(std::move(paths)); }

}  // namespace Platform
