// The Manage menu's commands on the duplicate web folder: each sets its
// request flag and starts a new operation, which reads the flag and writes
// its report into the text pane below the earlier ones. The commands wait
// for nothing but a stopped worker that has not ended yet: the one-worker
// guard keeps a second operation from starting beside it, and the stop
// request is cleared only once that worker has seen it.
#include "core/DupWebFolderStart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QuitRequest.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"

bool MainWindow::StartDupWebFolderOperation(const char* failure) {
  if (DupWebFolderStart::Start()) return true;
  Platform::MsgBox(failure);
  MainWindowQuit::RequestQuit();
  return false;
}

bool MainWindow::_ExtraSynchronizeDuplicateWebFolder_Action() {
  if (WebFolderPathOK()) StartDupFolderCommand(SyncDupWebFolder);
  return false;
}

// The refresh asks nothing: the operation checks both folders itself.
bool MainWindow::_ExtraRefreshDuplicateWebFolder_Action() {
  RefreshDupFolder();
  return false;
}

void MainWindow::RefreshDupFolder() { StartDupFolderCommand(RefreshDupWebFolder); }

// A pane that holds page code rather than reports starts empty.
void MainWindow::StartDupFolderCommand(bool& request) {
  Worker.WaitUntilFree();
  const std::string pane = CodeField.Text();
  if (Platform::InStrB(pane, "<") > 0 || Platform::InStrB(pane, "{") > 0) CodeField.SetText("");
  CheckTextLogCodeField();
  request = true;
  StopButtonPressed = false;
  isUpdateLog = true;
  StartDupWebFolderOperation("Not enough memory to continue.");
}
