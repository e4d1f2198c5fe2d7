// The View button follows the Log selection; the busy and idle states of
// the other controls are GlobalThings::DisableControls and EnableControls.
#include "mainwindow/MainWindow.h"

void MainWindow::SetViewButtonsEnabled() {
  LogList.SetFocus();
  if (LogList.SelCount() == 1) {
    ViewButton.SetEnabled(true);
    // One file to view: the drop spot takes no input meanwhile.
    Hints.SetEnabled(false);
  } else {
    ViewButton.SetEnabled(false);
  }
}
