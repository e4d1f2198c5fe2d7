/*
 * Hosts a browser engine's widget inside a plain frame and passes on what the engine reports as
 * the control's events, each one only when its handler is set. Pages load through the engine, and
 * a file is first turned into its file URL.
 */
#include "platform/ui/HTMLViewer.h"

#include "platform/ui/Window.h"

#include <QFile>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace Platform {

// The engine's widget fills a plain frame, so the control's widget exists
// before the engine reports to the control.
HTMLViewer::HTMLViewer(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QWidget(window.QtContent())),
      backend_(MakeHTMLViewerBackend(QtWidget(), *this)) {
  // Zero margins let the engine's widget fill the whole frame.
  auto* layout = new QVBoxLayout(QtWidget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(backend_->Widget());
}

HTMLViewer::~HTMLViewer() = default;

void HTMLViewer::LoadPage(const FolderItemPtr& file) {
  if (file != nullptr) LoadURL(FileURL(file->NativePath()));
}

void HTMLViewer::LoadURL(const std::string& url) { backend_->Load(url); }

void HTMLViewer::LoadBegan(const std::string& url) {
  if (DocumentBegin) DocumentBegin(url);
}

void HTMLViewer::LoadFinished(const std::string& url) {
  if (DocumentComplete) DocumentComplete(url);
}

void HTMLViewer::LoadFailed(int errorNumber, const std::string& errorText) {
  if (Error) Error(errorNumber, errorText);
}

void HTMLViewer::TitleReported(const std::string& title) {
  if (TitleChanged) TitleChanged(title);
}

// The requested URL is not passed on; the handler takes no arguments.
void HTMLViewer::NewWindowRequested(const std::string&) {
  if (NewWindow) NewWindow();
}

std::string FileURL(const std::string& path) {
  return QUrl::fromLocalFile(QFile::decodeName(path.c_str())).toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace Platform
