#pragma once

// The main window as block protection sees it: a window of the main
// window's class with its status line, so that the optimizers are tested
// without the window layer above them.

#include "platform/ui/StaticText.h"
#include "platform/ui/Window.h"

namespace BlockProtectionTesting {

inline const Platform::ControlSpec kStatusLineLayout[] = {
    {.kind = Platform::ControlKind::StaticText, .name = "CurrentProcessString", .bounds = {69, 318, 390, 15}},
};

class MainWindowStandIn : public Platform::Window {
 public:
  MainWindowStandIn() : Window({.className = "MainWindow", .width = 635, .height = 540}, kStatusLineLayout) {}
  Platform::StaticText& CurrentProcessString = Find<Platform::StaticText>("CurrentProcessString");
};

}  // namespace BlockProtectionTesting
