// The main window's menu commands that the state allows, worked out each
// time the menus are brought up to date while the window is in front, and
// the Options command. Every item here is disabled before the update and
// stays so unless a rule below enables it; while a run or an operation on
// the duplicate web folder is active, none is, and the Stop button is.
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"

namespace {

// The items in the order the update goes through them.
constexpr const char* kItems[] = {
    "FilePrintManual",
    "FilePurgeLog",
    "FileSaveCurrentLog",
    "ConfigureChooseNewWebFolder",
    "ConfigureResetPreferencesFile",
    "ConfigureChangeLocationofVeskOutputFolder",
    "ExtraOptions",
    "ExtraSynchronizeDuplicateWebFolder",
    "ExtraRefreshDuplicateWebFolder",
    "ExtraShowUpdateSyncLog",
};

}  // namespace

void MainWindow::Event_EnableMenuItems() {
  if (GlobalThings::IsProcessing) {
    StopProcessButton.SetEnabled(true);
    for (const char* name : kItems) MenuBarItem(name).SetEnabled(false);
    return;
  }
  // A command this window has no handler for is never offered. Printing
  // the manual is the application's command, enabled by its own rules.
  auto offer = [this](const char* name, bool allowed) {
    if (allowed && MenuHandler(name) != nullptr) MenuBarItem(name).SetEnabled(true);
  };
  // While the Preferences window is open, even minimised, the window's
  // commands wait as its controls do; Preferences brings it back.
  offer("ExtraOptions", true);
  if (GlobalThings::PrefsWindowVisible) return;
  offer("FilePurgeLog", true);
  offer("FileSaveCurrentLog", !HistoryLogVisible && !PrintField.Text().empty());
  offer("ConfigureChooseNewWebFolder", true);
  offer("ConfigureResetPreferencesFile", true);
  offer("ConfigureChangeLocationofVeskOutputFolder", true);
  offer("ExtraSynchronizeDuplicateWebFolder", true);
  offer("ExtraRefreshDuplicateWebFolder", true);
  offer("ExtraShowUpdateSyncLog", isUpdateLog && !CodeField.Visible());
}

bool MainWindow::_ExtraOptions_Action() {
  GlobalThings::PrefsWindowVisible = true;
  OpenPreferences();
  return false;
}
