// The Preferences button: shows the Preferences window with the current web
// folder's settings, and keeps the main window's controls off until Save or
// Cancel hides it again.
#include "core/GlobalThings.h"
#include "core/PrefsWindowLink.h"
#include "core/RunControls.h"
#include "mainwindow/MainWindow.h"

void MainWindow::PrefButton_Action() {
  GlobalThings::PrefsWindowVisible = true;
  if (!CurrentProcess.Visible()) CurrentProcessString.SetText("");
  PrefsWindowLink::ActivatePrefs();
  PrefsWindowLink::Window().Show();
  GlobalThings::DisableControls();
}
