// What the HTML viewer control needs of a browser engine. The program
// installs the real engine at start-up (platform/webview); tests install a
// fake, so that windows with a viewer run without one.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace Platform {

// What an engine reports while it loads pages; the viewer control turns
// these into its events.
class HTMLViewerListener {
 public:
  virtual void LoadBegan(const std::string& url) = 0;
  virtual void LoadFinished(const std::string& url) = 0;
  virtual void LoadFailed(int errorNumber, const std::string& errorText) = 0;
  virtual void TitleReported(const std::string& title) = 0;
  // The page asked for a window of its own. Engines never open one.
  virtual void NewWindowRequested(const std::string& url) = 0;

 protected:
  ~HTMLViewerListener() = default;
};

class HTMLViewerBackend {
 public:
  virtual ~HTMLViewerBackend() = default;
  // The engine's widget, a child of the parent it was made with, which
  // deletes it: it may be gone before the backend is.
  virtual QWidget* Widget() const = 0;
  // A URL as the user would type it: "file:///srv/site/index.html", "https://...".
  virtual void Load(const std::string& url) = 0;
};

using HTMLViewerBackendFactory =
    std::function<std::unique_ptr<HTMLViewerBackend>(QWidget* parent, HTMLViewerListener& listener)>;

// Installs the engine every viewer made from now on uses and returns the
// one it replaces.
HTMLViewerBackendFactory SetHTMLViewerBackendFactory(HTMLViewerBackendFactory factory);

// The installed engine's backend for a new viewer; throws std::logic_error
// when none is installed, which is a fault of the program's start-up.
std::unique_ptr<HTMLViewerBackend> MakeHTMLViewerBackend(QWidget* parent, HTMLViewerListener& listener);

}  // namespace Platform
