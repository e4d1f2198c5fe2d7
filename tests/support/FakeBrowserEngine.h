// A stand-in browser engine for windows with HTML viewers: while a
// ScopedFakeBrowserEngine exists, every new viewer gets a FakeBrowser
// that records what it was asked to load and lets the test play the
// engine's side (a load that begins, finishes or fails, a title, a page
// that asks for a new window).
#pragma once

#include "platform/ui/HTMLViewerBackend.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

class FakeBrowser : public Platform::HTMLViewerBackend {
 public:
  FakeBrowser(QWidget* parent, Platform::HTMLViewerListener& listener)
      : widget_(new QWidget(parent)), listener_(listener) {}

  QWidget* Widget() const override { return widget_; }
  void Load(const std::string& url) override { loaded.push_back(url); }

  Platform::HTMLViewerListener& Engine() { return listener_; }

  std::vector<std::string> loaded;

 private:
  QPointer<QWidget> widget_;
  Platform::HTMLViewerListener& listener_;
};

class ScopedFakeBrowserEngine {
 public:
  ScopedFakeBrowserEngine()
      : previous_(
            Platform::SetHTMLViewerBackendFactory([this](QWidget* parent, Platform::HTMLViewerListener& listener) {
              auto browser = std::make_unique<FakeBrowser>(parent, listener);
              browsers_.push_back(browser.get());
              return browser;
            })) {}
  ~ScopedFakeBrowserEngine() { Platform::SetHTMLViewerBackendFactory(std::move(previous_)); }
  ScopedFakeBrowserEngine(const ScopedFakeBrowserEngine&) = delete;
  ScopedFakeBrowserEngine& operator=(const ScopedFakeBrowserEngine&) = delete;

  // The browsers made so far, oldest first; each lives as long as its viewer.
  const std::vector<FakeBrowser*>& Browsers() const { return browsers_; }

 private:
  std::vector<FakeBrowser*> browsers_;
  Platform::HTMLViewerBackendFactory previous_;
};

}  // namespace TestSupport
