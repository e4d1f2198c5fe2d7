#pragma once

// A stand-in for the main window in tests of the modules that write its
// progress bar and status line: a window of class "MainWindow" holding just
// those controls.

#include <memory>

#include "platform/ui/ControlSpec.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Window.h"

namespace OptimizerTesting {

class MainWindowStandIn {
 public:
  MainWindowStandIn() {
    const Platform::ControlSpec layout[] = {
        {.kind = Platform::ControlKind::ProgressBar, .name = "ProgressBar1", .bounds = {10, 10, 380, 20}, .value = 3},
        {.kind = Platform::ControlKind::StaticText, .name = "CurrentProcessString", .bounds = {10, 40, 380, 20}},
    };
    window_ = std::make_unique<Platform::Window>(
        Platform::WindowSettings{.className = "MainWindow", .title = "Quillmere", .height = 70}, layout);
  }

  Platform::ProgressBar& ProgressBar1() { return window_->Find<Platform::ProgressBar>("ProgressBar1"); }
  Platform::StaticText& CurrentProcessString() { return window_->Find<Platform::StaticText>("CurrentProcessString"); }

 private:
  std::unique_ptr<Platform::Window> window_;
};

}  // namespace OptimizerTesting
