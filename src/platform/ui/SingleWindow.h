// The base of a window that exists once and is reached through its class:
// `MainWindow::instance()` builds the window hidden on first use, runs its
// Open handlers (once the application's Open has run), and returns the same window until it is closed; after a
// close the next call builds a fresh one. While the Open handlers run the
// instance is already reachable, so handlers may use it.
#pragma once

#include "platform/runtime/Application.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace Platform {

template <class Derived>
class SingleWindow : public Window {
 public:
  // Before the application's Open has run, the window's Open waits for it.
  static Derived& instance() {
    Derived& window = built();
    if (Application* application = Application::Instance(); application != nullptr && !window.IsOpen()) {
      QPointer<Window> opening(&window);
      application->CallAfterOpen([opening] {
        if (!opening.isNull()) opening->Open();
      });
    } else {
      window.Open();
    }
    return window;
  }
  // The window, built without running its Open handlers yet.
  static Derived& built() {
    if (current_ == nullptr) current_ = new Derived();
    return *current_;
  }
  static bool exists() { return current_ != nullptr; }

 protected:
  SingleWindow(const WindowSettings& settings, std::span<const ControlSpec> layout) : Window(settings, layout) {}
  ~SingleWindow() override {
    if (current_ == this) current_ = nullptr;
  }

  // The closed window goes once the event loop that closed it returns, so
  // the handler that closed it may still finish.
  void Closed() override {
    if (current_ == this) current_ = nullptr;
    deleteLater();
  }

 private:
  static inline Derived* current_ = nullptr;
};

}  // namespace Platform
