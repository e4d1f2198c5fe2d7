// The HTML viewer control: a page shown by a real browser engine (see
// HTMLViewerBackend.h), loaded from a file or a URL. Its events are the
// framework's: DocumentBegin and DocumentComplete with the page's URL,
// TitleChanged, Error with the engine's error number and text, and
// NewWindow when the page asks for a window of its own. No second window
// is ever opened: the request is refused once the handler has run.
#pragma once

#include "platform/files/FolderItem.h"
#include "platform/ui/Control.h"
#include "platform/ui/HTMLViewerBackend.h"

#include <memory>

namespace Platform {

class HTMLViewer : public Control, private HTMLViewerListener {
 public:
  HTMLViewer(Window& window, const ControlSpec& controlSpec);
  ~HTMLViewer() override;

  // Shows the file; a null item is ignored.
  void LoadPage(const FolderItemPtr& file);
  void LoadURL(const std::string& url);

  std::function<void(const std::string& url)> DocumentBegin;
  std::function<void(const std::string& url)> DocumentComplete;
  std::function<void(const std::string& title)> TitleChanged;
  std::function<void(int errorNumber, const std::string& errorText)> Error;
  std::function<void()> NewWindow;

 private:
  void LoadBegan(const std::string& url) override;
  void LoadFinished(const std::string& url) override;
  void LoadFailed(int errorNumber, const std::string& errorText) override;
  void TitleReported(const std::string& title) override;
  void NewWindowRequested(const std::string& url) override;

  std::unique_ptr<HTMLViewerBackend> backend_;
};

// The file URL of an absolute path, every byte that needs it percent-encoded.
std::string FileURL(const std::string& path);

}  // namespace Platform
