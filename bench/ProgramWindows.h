// For benchmarks of code that writes into the windows: the heap kept as
// the program keeps it, the application object (offscreen unless a display
// is chosen), an empty preferences
// store, the separators, and the main and Preferences windows, built once.
#pragma once

#include <QApplication>

#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/MemoryReuse.h"
#include "prefswindow/PrefsWindow.h"

// False when the program had been started already.
inline bool StartProgramWithWindows() {
  static int argc = 1;
  static char name[] = "benchmark";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return false;
  // The heap as the program sets it before anything else.
  Platform::KeepFreedMemoryForReuse();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  static PrefFileItem store;
  GlobalThings::AppPrefs = &store;
  GlobalThings::sep = "/";
  GlobalThings::brk = "\r";
  MainWindow::instance();
  PrefsWindow::instance();
  return true;
}
