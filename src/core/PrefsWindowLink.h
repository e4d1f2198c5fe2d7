// The Preferences window as the layers below it reach it: the window lies
// above them, so it connects itself here when its code is part of the
// program, and they ask for it without knowing its class.
#pragma once

#include "platform/ui/Window.h"

#include <functional>

namespace PrefsWindowLink {

// The Preferences window stands this many pixels below the main window's
// top, at the same left.
constexpr int kBelowMainWindowTop = 23;

struct Calls {
  std::function<Platform::Window&()> window;  // the one window, built hidden on first use
  std::function<void()> activatePrefs;        // PrefsWindow::ActivatePrefs
};

void Connect(Calls calls);

// Each throws Platform::NilObjectException while nothing is connected.
Platform::Window& Window();
void ActivatePrefs();

}  // namespace PrefsWindowLink
